"""The page as a user meets it: the form shows every quantity in each unit
system, typed units, the errors, the address round trip, keyboard, labels,
360 px, print, a clean console and network, and the screenshot.
"""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_case import ATMTABLE, OUTPUT, PageCase, atmtable_rows, bits  # noqa: E402


class PageFormTest(PageCase):
    def test_form_shows_every_quantity(self):
        expected = atmtable_rows("11000", "500000")
        self.type_into("#altitude", "11")
        self.choose("#altitude-unit", "km")
        names = self.js("return [...document.querySelectorAll('#results tr[data-quantity]')]"
                        ".map((r) => r.dataset.quantity)")
        self.assertEqual(names, list(expected[0].keys()))
        for name, text in expected[0].items():
            with self.subTest(quantity=name):
                self.assertEqual(bits(self.row(name).get_attribute("data-si")), bits(text))
        temperature = self.row("T")
        self.assertEqual(temperature.find_element("css selector", ".value").text, "216.774")
        self.assertEqual(temperature.find_element("css selector", ".unit").text, "K")
        self.assertTrue(self.element("#error").get_attribute("hidden"))

        # Aviation units are atmtable's -u aviation: the same numbers, to 6 digits.
        self.choose("#units", "aviation")
        names = ["Z", "T", "p", "rho", "a", "V", "L"]
        aviation = subprocess.run([ATMTABLE, "-f", "csv", "-u", "aviation", "--in", "m",
                                   "-q", ",".join(names), "11000"], check=True,
                                  capture_output=True, text=True).stdout
        header, row = [line.split(",") for line in aviation.splitlines()]
        for name, field, text in zip(names, header, row):
            with self.subTest(aviation=name):
                cells = self.row(name)
                self.assertEqual(cells.find_element("css selector", ".value").text,
                                 "%.6g" % float(text))
                unit = field[field.index("(") + 1:-1].replace("degC", "°C").replace("^3", "³")
                self.assertEqual(cells.find_element("css selector", ".unit").text, unit)
        self.choose("#units", "si")

        # Above 86 km the speed of sound is undefined: a dash, not NaN.
        self.type_into("#altitude", "500km")
        self.assertEqual(self.row("a").find_element("css selector", ".value").text, "—")
        self.assertEqual(bits(self.row("nO").get_attribute("data-si")), bits(expected[1]["nO"]))

        # US units and more digits: 216.77351270445553 K is 390.1923228680200 degrees R.
        self.type_into("#altitude", "11000")
        self.choose("#altitude-unit", "m")
        self.choose("#units", "us")
        self.choose("#digits", "10")
        self.assertEqual(temperature.find_element("css selector", ".value").text, "390.1923229")
        self.assertEqual(temperature.find_element("css selector", ".unit").text, "°R")

    def test_typed_units(self):
        # FL350 is 35000 ft of pressure (geopotential) altitude; a pressure or
        # a density gives the standard's altitude of it; an offset in degF is
        # its size in K (18 degF = 10 K).
        cases = [
            ("FL350", "0", ["--geopotential", "--in", "ft", "35000"]),
            ("35000 ft", "0", ["--in", "ft", "35000"]),
            ("2.5km", "0", ["2500"]),
            ("500hPa", "0", ["--pressure", "50000"]),
            ("29.92inHg", "0", ["--pressure", repr(29.92 * 3386.389)]),
            ("0.9kg/m3", "0", ["--density", "0.9"]),
            ("1000", "18F", ["--offset", "10", "1000"]),
            ("300hPa", "-20", ["--pressure", "--offset", "-20", "30000"]),
        ]
        for altitude, offset, args in cases:
            with self.subTest(altitude=altitude, offset=offset):
                self.type_into("#offset", offset)
                self.type_into("#altitude", altitude)
                self.assertFalse(self.element("#error").is_displayed())
                expected = atmtable_rows(*args)[0]
                # atmtable's column of the VALUEs' own quantity shows them as typed.
                echoed = {"--pressure": "p", "--density": "rho"}.get(args[0])
                for name in (n for n in ("Z", "H", "T", "p", "rho") if n != echoed):
                    self.assertEqual(bits(self.row(name).get_attribute("data-si")),
                                     bits(expected[name]), name)
        self.type_into("#offset", "0")
        self.type_into("#altitude", "20kt")
        self.assertIn("wrong_dimension", self.element("#error").text)

    def test_out_of_range_and_not_a_number_show_the_error(self):
        error = self.element("#error")
        self.assertEqual(error.get_attribute("role"), "alert")
        cases = [
            ("1200", "km", "from -5 to 1000 km"),
            ("-5001", "m", "from -5000 to 1000000 m"),
            ("abc", "m", "not_a_number"),
            ("12parsecs", "m", "unknown_unit"),
            ("", "m", "empty"),
            ("FL40000", "m", "FL"),
        ]
        for text, unit, says in cases:
            with self.subTest(altitude=text, unit=unit):
                self.choose("#altitude-unit", unit)
                self.type_into("#altitude", text)
                self.assertTrue(error.is_displayed())
                self.assertIn(says, error.text)
                self.assertEqual(self.row("T").find_element("css selector", ".value").text, "—")
        self.type_into("#offset", "20")
        self.type_into("#altitude", "90km")
        self.assertIn("below 86 km", error.text)
        # The page's message is atmtable's for the same words.
        for altitude, unit, offset, args in (("1200", "km", "0", ["--in", "km", "--", "1200"]),
                                             ("90km", "m", "20", ["--in", "m", "--offset", "20", "--", "90km"]),
                                             ("1e9hPa", "m", "0", ["--pressure", "--", "1e9hPa"])):
            with self.subTest(altitude=altitude, offset=offset):
                self.choose("#altitude-unit", unit)
                self.type_into("#offset", offset)
                self.type_into("#altitude", altitude)
                said = subprocess.run([ATMTABLE, *args], capture_output=True, text=True).stderr
                self.assertEqual(f"atmtable: {error.text}", said.rstrip("\n") + ".")
        self.type_into("#offset", "20")
        self.choose("#altitude-unit", "m")
        self.type_into("#altitude", "1km")
        self.assertFalse(error.is_displayed())

    def test_address_restores_the_inputs(self):
        self.type_into("#altitude", "8500ft")
        self.element("#geopotential").click()
        self.type_into("#offset", "-12.5")
        self.choose("#units", "aviation")
        self.choose("#digits", "8")
        self.type_into("#speed", "0.5")
        self.choose("#speed-kind", "mach")
        self.type_into("#qnh", "29.5inHg")
        before = self.js("return [...document.querySelectorAll('#results tr')].map((r) => r.textContent)")
        address = self.driver.current_url
        self.assertIn("offset=-12.5", address)
        self.browser.open(self.server.origin + "/index.html")  # a fresh page, then the link
        self.browser.open(address)
        self.assertEqual(self.element("#altitude").get_attribute("value"), "8500ft")
        self.assertTrue(self.element("#geopotential").is_selected())
        self.assertEqual(self.element("#offset").get_attribute("value"), "-12.5")
        self.assertEqual(self.element("#units").get_attribute("value"), "aviation")
        self.assertEqual(self.element("#speed-kind").get_attribute("value"), "mach")
        self.assertEqual(self.element("#qnh").get_attribute("value"), "29.5inHg")
        after = self.js("return [...document.querySelectorAll('#results tr')].map((r) => r.textContent)")
        self.assertEqual(after, before)
        expected = atmtable_rows("--geopotential", "--in", "ft", "--offset", "-12.5", "8500")[0]
        self.assertEqual(bits(self.row("T").get_attribute("data-si")), bits(expected["T"]))

    def test_keyboard_labels_and_narrow_screen(self):
        # Every control has a label a screen reader reads.
        unlabelled = self.js("""return [...document.querySelectorAll('input, select, button')]
            .filter((e) => e.labels.length === 0 && !e.getAttribute('aria-label')
                           && !(e.tagName === 'BUTTON' && e.textContent.trim() !== ''))
            .map((e) => e.id || e.name)""")
        self.assertEqual(unlabelled, [])
        # From the keyboard alone: focus the altitude, type, and the results follow.
        from selenium.webdriver.common.keys import Keys

        self.element("body").send_keys(Keys.TAB)
        self.assertEqual(self.js("return document.activeElement.id"), "altitude")
        active = self.driver.switch_to.active_element
        active.send_keys(Keys.CONTROL, "a")
        active.send_keys("20000")
        self.assertEqual(self.row("Z").get_attribute("data-si"), "20000")
        # The profile's readout follows the arrow keys.
        profile = self.element("#profile")
        profile.send_keys(Keys.ARROW_UP)
        self.assertIn("Z 21 km", self.element("#profile-readout").text)
        # 360 px wide: nothing sideways out of the window.
        self.driver.set_window_size(360, 800)
        try:
            width = self.js("return window.innerWidth")
            self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), width)
            box = self.js("const r = document.getElementById('profile').getBoundingClientRect();"
                          "return [r.width, r.height]")
            self.assertGreaterEqual(box[0], 200)
            self.assertGreaterEqual(box[1], 150)
        finally:
            self.driver.set_window_size(1200, 1000)

    def test_profile_shows_the_lower_atmosphere_in_the_chosen_units(self):
        profile = self.element("#profile")
        self.assertIn("T (K), p (Pa), ρ (kg/m³) against Z (km)", profile.get_attribute("aria-label"))
        self.choose("#units", "aviation")
        self.assertIn("T (°C), p (hPa), ρ (kg/m³) against Z (1000 ft)", profile.get_attribute("aria-label"))
        self.choose("#units", "si")
        # The middle of the plot is well inside the lower atmosphere, and
        # its lowest fifth spans more than 10 km.
        from selenium.webdriver.common.action_chains import ActionChains

        ActionChains(self.driver).move_to_element(profile).perform()
        readout = self.element("#profile-readout").text
        z_km = float(readout.split(" ")[1])
        self.assertGreater(z_km, 10)
        self.assertLess(z_km, 86)
        # Pointer heights from the middle down: a fifth of the plot spans
        # more than 10 km of the lower atmosphere.
        height = profile.size["height"]
        readings = []
        for dy in (int(height * 0.1), int(height * 0.3)):
            ActionChains(self.driver).move_to_element_with_offset(profile, 0, dy).perform()
            readings.append(float(self.element("#profile-readout").text.split(" ")[1]))
        self.assertGreater(readings[0] - readings[1], 10)
        self.assertGreater(readings[1], -5)

    def test_printed_page_shows_results_not_controls(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            self.assertTrue(self.element("#results").is_displayed())
            self.assertFalse(self.element("#profile-readout").is_displayed())
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_no_console_errors_and_no_other_origin(self):
        self.browser.console_errors()
        self.browser.requested_urls()
        # From the server, not the cache, so the server sees every file.
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        del self.server.requests[:]
        self.browser.open(self.url + "?altitude=3&altitude-unit=km")
        self.type_into("#altitude", "120km")
        self.choose("#units", "us")
        from selenium.webdriver.common.action_chains import ActionChains

        ActionChains(self.driver).move_to_element(self.element("#profile")).perform()
        self.type_into("#altitude", "bad")
        self.type_into("#speed", "0.9")
        self.choose("#speed-kind", "mach")
        self.type_into("#dewpoint", "40")
        self.element("#export").click()
        self.assertEqual(self.browser.console_errors(), [])
        urls = self.browser.requested_urls()
        self.assertTrue(urls)
        others = [u for u in urls if not u.startswith(self.server.origin + "/")
                  and not u.startswith(("data:", "blob:"))]
        self.assertEqual(others, [])
        # The icon the page names is there (headless Chromium fetches none itself).
        icon = self.js("""return fetch(document.querySelector('link[rel=icon]').href)
            .then((r) => [r.status, r.headers.get('content-type')])""")
        self.assertEqual(icon, [200, "image/svg+xml"])
        self.assertEqual([r for r in self.server.requests if r[1] != 200], [])

    def test_screenshot(self):
        self.type_into("#altitude", "11")
        self.choose("#altitude-unit", "km")
        from selenium.webdriver.common.action_chains import ActionChains

        profile = self.element("#profile")
        ActionChains(self.driver).move_to_element_with_offset(profile, 0, 60).perform()
        # The whole page in one picture: the window as tall as the page.
        height = self.js("return document.documentElement.scrollHeight")
        self.driver.set_window_size(1200, height + 120)
        path = os.path.join(OUTPUT, "page.png")
        try:
            self.assertTrue(self.driver.save_screenshot(path))
        finally:
            self.driver.set_window_size(1200, 1000)
        self.assertGreater(os.path.getsize(path), 10000)


if __name__ == "__main__":
    unittest.main()


if __name__ == "__main__":
    unittest.main()
