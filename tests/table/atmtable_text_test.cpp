// atmtable end to end through a pipe: text tables byte for byte, csv, tsv
// and json in their exact forms, and --help and --version. The expected
// numbers are worked by hand from the standard's closed-form equations
// (layer formulas, Z = r0·H/(r0 - H), Cs = sqrt(1.4·R*·T/M0)) and its worked
// values, rounded to the digits shown.
#include "run_atmtable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace table_test {
namespace {

struct ExactCase {
  const char* name;
  std::vector<std::string> args;
  const char* out;
};

void expect_exact(const ExactCase& c) {
  SCOPED_TRACE(c.name);
  const Outcome o = run_atmtable(c.args);
  EXPECT_TRUE(o.exited(0)) << o.status << " " << o.err;
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, c.out);
}

// Default columns Z,T,p,rho,a; 6 significant digits; every column 13 wide
// (sign, 6 digits, point and a three-digit exponent), two spaces apart.
const ExactCase text_cases[] = {
    {"default columns at four altitudes",
     {"0", "5000", "11000", "50000"},
     "            Z              T              p            rho              a\n"
     "            m              K             Pa         kg/m^3            m/s\n"
     "            0         288.15         101325          1.225        340.294\n"
     "         5000        255.676        54048.3       0.736428        320.546\n"
     "        11000        216.774          22700       0.364802        295.154\n"
     "        50000         270.65        79.7791     0.00102688        329.799\n"},
    {"kilometres",
     {"--in", "km", "0", "5"},
     "            Z              T              p            rho              a\n"
     "            m              K             Pa         kg/m^3            m/s\n"
     "            0         288.15         101325          1.225        340.294\n"
     "         5000        255.676        54048.3       0.736428        320.546\n"},
    {"feet in, metres out",
     {"--in", "ft", "-q", "Z", "3000", "-10000"},
     "            Z\n"
     "            m\n"
     "        914.4\n"
     "        -3048\n"},
    {"a geopotential altitude at the tropopause",
     {"--geopotential", "-q", "Z,H,T,p", "11000"},
     "            Z              H              T              p\n"
     "            m             m'              K             Pa\n"
     "      11019.1          11000         216.65        22632.1\n"},
    {"negative range as it stands, counting up",
     {"-5000:0:5000"},
     "            Z              T              p            rho              a\n"
     "            m              K             Pa         kg/m^3            m/s\n"
     "        -5000        320.676         177762        1.93112        358.986\n"
     "            0         288.15         101325          1.225        340.294\n"},
    {"after -- a negative number is a VALUE",
     {"--", "-5000", "0"},
     "            Z              T              p            rho              a\n"
     "            m              K             Pa         kg/m^3            m/s\n"
     "        -5000        320.676         177762        1.93112        358.986\n"
     "            0         288.15         101325          1.225        340.294\n"},
    {"a negative VALUE without a leading zero",
     {"-q", "Z", "-.5", "-.5:.5:.5"},
     "            Z\n"
     "            m\n"
     "         -0.5\n"
     "         -0.5\n"
     "            0\n"
     "          0.5\n"},
    {"counting down with a negative step",
     {"-q", "Z", "5000:-5000:-2500"},
     "            Z\n"
     "            m\n"
     "         5000\n"
     "         2500\n"
     "            0\n"
     "        -2500\n"
     "        -5000\n"},
    {"a range that stops short of TO",
     {"-q", "Z", "0:1000:300"},
     "            Z\n"
     "            m\n"
     "            0\n"
     "          300\n"
     "          600\n"
     "          900\n"},
    {"speed of sound undefined above 86 km",
     {"-q", "Z,a", "50000", "100000"},
     "            Z              a\n"
     "            m            m/s\n"
     "        50000        329.799\n"
     "       100000              -\n"},
    {"three digits, columns 10 wide (1.224999156 kg/m^3 is 1.22)",
     {"--digits", "3", "0"},
     "         Z           T           p         rho           a\n"
     "         m           K          Pa      kg/m^3         m/s\n"
     "         0         288    1.01e+05        1.22         340\n"},
    {"US customary units: ft, degrees Rankine, lbf/ft^2, slug/ft^3, ft/s",
     {"-u", "us", "0", "11000"},
     "            Z              T              p            rho              a\n"
     "           ft              R       lbf/ft^2      slug/ft^3           ft/s\n"
     "            0         518.67        2116.22     0.00237689        1116.45\n"
     "      36089.2        390.192        474.099    0.000707832        968.352\n"},
    {"a pressure VALUE: sea level",
     {"--pressure", "-q", "Z,p", "101325"},
     "            Z              p\n"
     "            m             Pa\n"
     "            0         101325\n"},
};

TEST(AtmtableText, TablesAsPrinted) {
  for (const ExactCase& c : text_cases) expect_exact(c);
}

// Ranges are FROM + i·STEP: 3·0.1 is 0.30000000000000004 and 7·0.1 is
// 0.7000000000000001, where adding up 0.1 would give 0.7999999999999999 at
// the eighth; the last row is TO itself when the steps reach it.
const ExactCase exact_machine_cases[] = {
    {"csv of Z: each row from its index",
     {"-f", "csv", "-q", "Z", "0:1:0.1"},
     "Z\n0\n0.1\n0.2\n0.30000000000000004\n0.4\n0.5\n0.6000000000000001\n"
     "0.7000000000000001\n0.8\n0.9\n1\n"},
    {"csv: the last row is TO when reached within rounding",
     {"-f", "csv", "-q", "Z", "0:0.3:0.1"},
     "Z\n0\n0.1\n0.2\n0.3\n"},
    {"csv: names exactly as given, undefined fields empty",
     {"-f", "csv", "-q", "Z,T,nH,nO", "0", "-f", "csv"},
     "Z,T,nH,nO\n0,288.15,,\n"},
    {"tsv: tabs, undefined fields empty",
     {"-f", "tsv", "-q", "Z,T,nO", "0"},
     "Z\tT\tnO\n0\t288.15\t\n"},
    {"json lines: keyed by short names, null where undefined",
     {"-f", "json", "-q", "Z,T,p,nO", "0", "-q", "Z,T,p,nO"},
     "{\"Z\":0,\"T\":288.15,\"p\":101325,\"nO\":null}\n"},
    {"csv and tsv: a name given twice is two columns",
     {"-f", "csv", "-q", "T,Z,T", "0"},
     "T,Z,T\n288.15,0,288.15\n"},
    // Decimals too small for a double are the nearest one, zero of their
    // sign, as VALUEs and as offsets (1e-320 is the subnormal it is).
    {"csv: decimals that underflow are zero",
     {"-f", "csv", "-q", "Z", "1e-400", "--", "-1e-400", "1e-320"},
     "Z\n0\n-0\n1e-320\n"},
    {"csv: an offset that underflows is no offset",
     {"-f", "csv", "-q", "T", "--offset", "1e-400", "0"},
     "T\n288.15\n"},
    {"json: a name given twice is one key, where it first stands",
     {"-f", "json", "-q", "T,Z,T,Z", "0"},
     "{\"T\":288.15,\"Z\":0}\n"},
};

TEST(AtmtableText, MachineFormats) {
  for (const ExactCase& c : exact_machine_cases) expect_exact(c);
}

TEST(AtmtableText, HelpListsEveryOption) {
  const Outcome o = run_atmtable({"--help"});
  EXPECT_TRUE(o.exited(0));
  EXPECT_EQ(o.err, "");
  static const char* const options[] = {
      "Usage: atmtable", "VALUE",  "-h,--help",     "--version", "--in",
      "--geopotential",  "--pressure", "--density", "-q,--quantities",
      "-u,--units",      "--offset",   "-f,--format", "--digits"};
  for (const char* option : options) {
    SCOPED_TRACE(option);
    EXPECT_NE(o.out.find(option), std::string::npos) << o.out;
  }
}

TEST(AtmtableText, Version) {
  const Outcome o = run_atmtable({"--version"});
  EXPECT_TRUE(o.exited(0));
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, "atmtable " ATMTABLE_VERSION "\n");
}

// The README's atmtable section shows commands ("$ atmtable ...") and what
// they print; run as written, each prints exactly that (standard output,
// then standard error), so the examples stay true as the program changes.
TEST(AtmtableText, ReadmeExamplesAreTheProgramsOutput) {
  std::ifstream file(ATMTABLE_README);
  ASSERT_TRUE(file) << ATMTABLE_README;
  std::stringstream whole;
  whole << file.rdbuf();
  const std::string readme = whole.str();
  const std::size_t section = readme.find("\n## Tables: atmtable\n");
  ASSERT_NE(section, std::string::npos);
  const std::string fence = "```text\n";
  const std::size_t start = readme.find(fence, section);
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = readme.find("```", start + fence.size());
  ASSERT_NE(end, std::string::npos);
  std::istringstream block(readme.substr(start + fence.size(), end - start - fence.size()));

  const std::string prompt = "$ atmtable";
  std::vector<std::pair<std::string, std::string>> examples;  // arguments, output
  for (std::string line; std::getline(block, line);) {
    if (line.rfind(prompt, 0) == 0) {
      examples.emplace_back(line.substr(prompt.size()), "");
    } else {
      ASSERT_FALSE(examples.empty()) << "output before a command: " << line;
      examples.back().second += line + "\n";
    }
  }
  ASSERT_GE(examples.size(), 3u);
  for (const auto& [args, shown] : examples) {
    SCOPED_TRACE("atmtable" + args);
    const Outcome o = run_shell(std::string("'") + ATMTABLE_PATH + "'" + args);
    EXPECT_TRUE(o.finished);
    EXPECT_EQ(o.out + o.err, shown);
  }
}

}  // namespace
}  // namespace table_test
