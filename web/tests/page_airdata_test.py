"""The page's air data: window.airdata against the pitot relations worked
independently here, and the panel against the equations document's checks
and rules of thumb.
"""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_case import PageCase  # noqa: E402


class PageAirdataTest(PageCase):
    # Air data, from the relations worked independently here: the isentropic
    # pitot relations and the standard's sea-level constants.
    GAMMA, R_STAR, M0, P0, T0 = 1.4, 8314.32, 28.9644, 101325.0, 288.15

    KT = 1852.0 / 3600.0  # m/s
    FT = 0.3048  # m

    def expected_speeds_from_cas(self, cas, p, t):
        a0 = math.sqrt(self.GAMMA * self.R_STAR * self.T0 / self.M0)
        rho0 = self.P0 * self.M0 / (self.R_STAR * self.T0)
        qc = self.P0 * ((1 + 0.2 * (cas / a0) ** 2) ** 3.5 - 1)
        mach = math.sqrt(5 * ((qc / p + 1) ** (2 / 7) - 1))
        tas = mach * math.sqrt(self.GAMMA * self.R_STAR * t / self.M0)
        rho = p * self.M0 / (self.R_STAR * t)
        return {"mach": mach, "tas": tas, "eas": tas * math.sqrt(rho / rho0), "impactPressure": qc,
                "dynamicPressure": 0.7 * p * mach ** 2}

    def test_airdata_face(self):
        # 250 kt CAS at FL100 on a standard day, and on ISA+15 at 3 km.
        for altitude, offset in (("FL100", "0"), ("3000", "15")):
            with self.subTest(altitude=altitude, offset=offset):
                self.type_into("#offset", offset)
                self.type_into("#altitude", altitude)
                p = float(self.row("p").get_attribute("data-si"))
                t = float(self.row("T").get_attribute("data-si"))
                got = self.js("return window.airdata.airspeeds({pressure: arguments[0], "
                              "temperature: arguments[1], cas: arguments[2]})", p, t, 250 * self.KT)
                self.assertEqual(got["status"], "ok")
                for name, value in self.expected_speeds_from_cas(250 * self.KT, p, t).items():
                    self.assertAlmostEqual(got[name] / value, 1, delta=1e-12, msg=name)
                if altitude == "FL100":  # the rule of thumb: about 289 kt TAS
                    self.assertAlmostEqual(got["tas"] / self.KT, 289, delta=2)
        # The station's altimeter set to QNH reads its elevation; a standard
        # day's density altitude is its pressure altitude.
        check = self.js("""
            const a = window.airdata;
            const qnh = a.altimeterSetting({stationPressure: 95000, stationElevation: 420}).altimeterSetting;
            const reads = a.indicatedAltitude({pressure: 95000, altimeterSetting: qnh}).indicatedAltitude;
            const s = window.ussa76.atGeopotential(1500);
            const da = a.densityAltitude({pressure: s.p, temperature: s.T}).densityAltitude;
            const none = a.airspeeds({pressure: s.p, temperature: s.T});
            const wet = a.densityAltitude({pressure: s.p, temperature: s.T, dewpoint: s.T + 1});
            return [reads, da, none.status, wet.status];""")
        self.assertAlmostEqual(check[0], 420, delta=1e-9)
        self.assertAlmostEqual(check[1], 1500, delta=1e-6)
        self.assertEqual(check[2:], ["invalid_input", "invalid_input"])

    def panel_si(self, table, quantity):
        return float(self.element(f'#{table} tr[data-quantity="{quantity}"]').get_attribute("data-si"))

    def test_airdata_panel(self):
        # Sea level on a standard day: CAS = EAS = TAS exactly; Mach 1 is a0, 661.4788 kt.
        self.type_into("#speed", "250")
        for name in ("cas", "eas", "tas"):
            self.assertEqual(self.panel_si("airspeeds", name), 250 * self.KT, name)
        self.choose("#speed-kind", "mach")
        self.type_into("#speed", "1")
        self.assertAlmostEqual(self.panel_si("airspeeds", "cas") / self.KT, 661.4788, delta=5e-5)
        # Mach 0.8 at FL350: about 461 kt TAS and 272 kt CAS.
        self.type_into("#altitude", "FL350")
        self.type_into("#speed", "0.8")
        self.assertAlmostEqual(self.panel_si("airspeeds", "tas") / self.KT, 461, delta=2)
        self.assertAlmostEqual(self.panel_si("airspeeds", "cas") / self.KT, 272, delta=2)
        # A field at 5000 ft (QNH standard) at ISA+20: density altitude about
        # 7270 ft; at ISA it is the pressure altitude.
        standard = 288.15 - 0.0065 * 5000 * self.FT - 273.15
        self.type_into("#elevation", "5000")
        self.type_into("#oat", repr(standard + 20))
        self.assertAlmostEqual(self.panel_si("density-altitude", "density_altitude") / self.FT, 7270, delta=60)
        self.type_into("#oat", repr(standard))
        self.assertAlmostEqual(self.panel_si("density-altitude", "density_altitude") / self.FT, 5000, delta=1e-6)
        self.assertAlmostEqual(self.panel_si("density-altitude", "pressure_altitude") / self.FT, 5000, delta=1e-9)
        # QNH in inHg, and an elevation in metres, are read by their units:
        # 29.92 inHg is 0.04 hPa below the standard's, about 0.35 m higher.
        self.type_into("#qnh", "29.92inHg")
        self.type_into("#elevation", "1524m")
        self.assertAlmostEqual(self.panel_si("density-altitude", "pressure_altitude"), 1524.35, delta=0.1)
        self.assertFalse(self.element("#airdata-error").is_displayed())
        # A dew point above the OAT is refused, and so is an unknown unit.
        self.type_into("#dewpoint", repr(standard + 5))
        self.assertIn("dewpoint", self.element("#airdata-error").text)
        self.type_into("#dewpoint", "")
        self.type_into("#qnh", "1013 parsecs")
        self.assertIn("unknown_unit", self.element("#airdata-error").text)
        self.assertIn("unknown_unit", self.element("#qnh-alert").text)


    def speed_text(self):
        return self.element("#speed").get_attribute("value")

    def test_panel_digits_oat_and_the_speed_given(self):
        # The panel shows the page's Digits, as %g writes them.
        self.type_into("#altitude", "FL100")
        self.type_into("#speed", "250")
        tas = self.panel_si("airspeeds", "tas") / self.KT
        for digits in ("3", "8", "12"):
            with self.subTest(digits=digits):
                self.choose("#digits", digits)
                shown = self.element('#airspeeds tr[data-quantity="tas"] .value').text
                self.assertEqual(shown, "%.*g" % (int(digits), tas))
        self.choose("#digits", "6")
        # An OAT typed for the airspeeds is the air's temperature there.
        p = float(self.row("p").get_attribute("data-si"))
        self.type_into("#speed-oat", "-20")
        expected = self.expected_speeds_from_cas(250 * self.KT, p, 253.15)
        self.assertAlmostEqual(self.panel_si("airspeeds", "tas") / expected["tas"], 1, delta=1e-12)
        self.assertFalse(self.element("#speed-oat-alert").is_displayed())
        # A bare OAT no air has is refused beside the field.
        self.type_into("#speed-oat", "400")
        self.assertTrue(self.element("#speed-oat-alert").is_displayed())
        self.assertIn("400 degC is not an air temperature", self.element("#speed-oat-alert").text)
        self.type_into("#speed-oat", "")
        # Switching the speed given shows the same speed as the new one.
        mach = self.panel_si("airspeeds", "mach")
        self.choose("#speed-kind", "mach")
        self.assertEqual(self.speed_text(), "%.6g" % mach)
        self.assertAlmostEqual(self.panel_si("airspeeds", "cas") / self.KT, 250, delta=1e-3)
        self.choose("#speed-kind", "cas")
        self.assertEqual(self.speed_text(), "250")
        # M0.8 is a Mach number whichever speed is chosen.
        self.type_into("#speed", "M0.8")
        self.assertEqual(self.element("#speed-kind").get_attribute("value"), "mach")
        self.assertEqual(self.panel_si("airspeeds", "mach"), 0.8)
        self.assertFalse(self.element("#speed-alert").is_displayed())
        # A Mach number with a unit is refused beside the field, in the library's words.
        self.type_into("#speed", "0.8 kt")
        self.assertTrue(self.element("#speed-alert").is_displayed())
        self.assertIn("allowed: a Mach number, alone or after M (M0.8).",
                      self.element("#speed-alert").text)

    def test_altimeter_reads_says_which_altitude(self):
        self.type_into("#altitude", "3000")
        which = self.element("#indicated-which").text
        h_ft = float(self.row("H").get_attribute("data-si")) / self.FT
        self.assertIn("pressure altitude %.6g ft" % h_ft, which)
        p_hpa = float(self.row("p").get_attribute("data-si")) / 100
        self.assertIn("%.6g hPa" % p_hpa, which)


if __name__ == "__main__":
    unittest.main()
