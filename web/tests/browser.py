"""Headless Chromium on the built page, for the page's tests and benchmark.

The site is served from a local HTTP server on 127.0.0.1 (a free port) that
records every path asked for; Chromium runs with a fresh profile and with
everything that would reach out of the machine on its own switched off.
What is missing (the built site, python3-selenium, chromium, chromedriver)
makes `require()` exit with status 77, which CTest reports as a skip.
"""

import http.server
import os
import shutil
import sys
import tempfile
import threading

SKIP = 77


def skip(reason):
    """Exits as a skip, or as a failure where the page must be tested (CI
    sets ATMCALC_REQUIRE_WEB_TESTS=1, having installed everything)."""
    if os.environ.get("ATMCALC_REQUIRE_WEB_TESTS") == "1":
        print(f"cannot test the web page: {reason}")
        sys.exit(1)
    print(f"skipped: {reason}")
    sys.exit(SKIP)


def find_program(setting, names):
    """A program from its setting (an environment variable) or from PATH."""
    path = os.environ.get(setting)
    if path:
        return path if os.access(path, os.X_OK) else None
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


def require():
    """The site folder, chromium and chromedriver; skips when any is missing."""
    site = os.environ.get("WEB_SITE_DIR", "")
    if not os.path.isfile(os.path.join(site, "atmcalc", "atmcalc.wasm")):
        skip("the web page is not built (emscripten's em++ not found)")
    try:
        import selenium  # noqa: F401
    except ImportError:
        skip("python3-selenium is not installed")
    chromium = find_program("CHROMIUM", ["chromium", "chromium-browser"])
    if not chromium:
        skip("chromium not found (set CHROMIUM to its path)")
    driver = find_program("CHROMEDRIVER", ["chromedriver"])
    if not driver:
        skip("chromedriver not found (set CHROMEDRIVER to its path)")
    return site, chromium, driver


class Server:
    """The site on http://127.0.0.1:<port>/, with the paths it was asked for."""

    def __init__(self, site):
        self.requests = []
        requests = self.requests

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=site, **kwargs)

            def log_message(self, format, *args):
                pass

            def log_request(self, code="-", size="-"):
                requests.append((self.path, int(code) if str(code).isdigit() else code))

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.origin = f"http://127.0.0.1:{self.httpd.server_address[1]}"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """Headless Chromium under chromedriver, logging the console and the network."""

    def __init__(self, chromium, chromedriver, width=1200, height=1000):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.profile = tempfile.mkdtemp(prefix="atmcalc-web-")
        options = webdriver.ChromeOptions()
        options.binary_location = chromium
        for switch in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                       "--disable-background-networking", "--disable-component-update",
                       "--disable-sync", "--disable-dev-shm-usage",
                       f"--user-data-dir={self.profile}", f"--window-size={width},{height}"):
            options.add_argument(switch)
        if os.geteuid() == 0:
            # Chromium's sandbox refuses to start as root (CI's containers).
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(chromedriver), options=options)
        self.driver.set_script_timeout(60)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url):
        """Loads a page and waits until its script has drawn the first results."""
        from selenium.webdriver.support.ui import WebDriverWait

        self.driver.get(url)
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def console_errors(self):
        """The console's errors since the last call."""
        return [e for e in self.driver.get_log("browser") if e.get("level") == "SEVERE"]

    def requested_urls(self):
        """Every URL the page asked for since the last call (from the network log)."""
        import json

        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls
