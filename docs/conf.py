"""Sphinx configuration of the documentation site (make docs).

The build gives, through the environment: ATMCALC_VERSION (the project's
one version), ATMCALC_DOXYGEN_XML (Doxygen's XML of the public headers) and
ATMCALC_PYTHON_PATH (the built Python module, for autodoc and doctest)."""

import os
import sys

project = "atmcalc"
author = "The atmcalc authors"
copyright = "The atmcalc authors, under the MIT licence"
version = release = os.environ.get("ATMCALC_VERSION", "")

extensions = ["myst_parser", "breathe", "sphinx.ext.autodoc", "sphinx.ext.doctest"]
# The equations are written as plain formulas in code blocks, so the site
# needs no maths renderer and fetches nothing when it is read.
myst_enable_extensions = ["colon_fence"]
myst_heading_anchors = 3
source_suffix = {".md": "markdown"}
root_doc = "index"
exclude_patterns = ["_build"]

html_theme = "furo"
html_title = f"atmcalc {release}"
breathe_projects = {"atmcalc": os.environ.get("ATMCALC_DOXYGEN_XML", "")}
breathe_default_project = "atmcalc"
breathe_default_members = ("members",)
# The header is named in each section; no link to a file page per struct.
breathe_show_include = False

python_path = os.environ.get("ATMCALC_PYTHON_PATH")
if python_path:
    sys.path.insert(0, python_path)
autodoc_member_order = "bysource"
doctest_global_setup = "import numpy as np\nimport ussa76\nfrom ussa76 import airdata"
# A table's trailing blanks and line widths are pandas' and numpy's, not the
# examples' point.
import doctest  # noqa: E402

doctest_default_flags = (doctest.ELLIPSIS | doctest.IGNORE_EXCEPTION_DETAIL
                         | doctest.DONT_ACCEPT_TRUE_FOR_1 | doctest.NORMALIZE_WHITESPACE)


def _docstring_as_written(app, what, name, obj, options, lines):
    """The package's docstrings are plain text written for help(); shown as
    they stand (preformatted), not read as reStructuredText."""
    if lines:
        lines[:] = ["::", ""] + ["   " + line for line in lines] + [""]


def setup(app):
    app.connect("autodoc-process-docstring", _docstring_as_written)
