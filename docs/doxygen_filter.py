"""Doxygen's input filter for the project's public headers: their comments
are plain // lines, written for people reading the header, and this makes
them the documentation Doxygen reads (/// before a declaration, ///< after a
member on its line). The headers stay as they are.

    python3 doxygen_filter.py HEADER    (the filtered text on stdout)
"""

import re
import sys

# A comment that follows code on its line documents that member.
TRAILING = re.compile(r"^(\s*\S.*?[;,{])\s*//\s?(.*)$")
# A comment line of its own documents what follows it.
LEADING = re.compile(r"^(\s*)//(?!/)\s?(.*)$")


def main(path):
    previous_trailing = False
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        trailing = TRAILING.match(line)
        if trailing and "://" not in trailing.group(1):
            print(f"{trailing.group(1)} ///< {trailing.group(2)}")
            previous_trailing = True
            continue
        leading = LEADING.match(line)
        if leading:
            # A comment line indented under a member's trailing comment
            # goes on with it.
            marker = "///<" if previous_trailing and leading.group(1).strip() == "" \
                and len(leading.group(1)) > 4 else "///"
            print(f"{leading.group(1)}{marker} {leading.group(2)}")
            continue
        previous_trailing = False
        print(line)


if __name__ == "__main__":
    main(sys.argv[1])
