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

// Compares what the atmtable program prints with strings written out in full. Two arrays of
// ExactCase, one for text tables and one for csv, tsv and json, pair a command line with its whole
// standard output; two tests loop over them and pass each row to expect_exact. The help and
// completion tests look only for pieces of the output, and the version test builds its expected
// line from a macro. The last test holds no expected output of its own: it reads commands and
// their output from the documentation file at run time. The tests share no changing state, so they
// can run in any order.
struct ExactCase {
  const char* name;
  // One element for each command-line word, so a value with a space inside, such as "1000 m", is a
  // single element, and "--" is an element like the others.
  std::vector<std::string> args;
  // The whole standard output, with header lines, padding and the final newline. Adjacent literals
  // are joined by the language with nothing between them, so each printed line needs its own \n.
  const char* out;
};

// Fits only runs that succeed: it demands exit status 0 and an empty standard error as well as the
// right output. The checks are EXPECTs, not ASSERTs, so one bad case reports status, error text
// and output together, and the caller's loop goes on to the next case.
void expect_exact(const ExactCase& c) {
  // All cases fail at the same few lines below, so the name in the trace is what tells them apart.
  // It stays in force until the function returns.
  SCOPED_TRACE(c.name);
  const Outcome o = run_atmtable(c.args);
  EXPECT_TRUE(o.exited(0)) << o.status << " " << o.err;
  // Even a warning fails the case, although the table itself may be right.
  EXPECT_EQ(o.err, "");
  // The output is a std::string, so this compares characters, not pointers, although the expected
  // side is a const char*.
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
    {"kilometres in, altitudes out in kilometres",
     {"--in", "km", "0", "5"},
     "            Z              T              p            rho              a\n"
     "           km              K             Pa         kg/m^3            m/s\n"
     "            0         288.15         101325          1.225        340.294\n"
     "            5        255.676        54048.3       0.736428        320.546\n"},
    {"feet in, metres out with -u si",
     {"-u", "si", "--in", "ft", "-q", "Z", "3000", "-10000"},
     "            Z\n"
     "            m\n"
     "        914.4\n"
     "        -3048\n"},
    {"feet in, feet out: the VALUEs as typed",
     {"--in", "ft", "-q", "Z,H", "3000", "--", "-10000"},
     "            Z              H\n"
     "           ft            ft'\n"
     "         3000        2999.57\n"
     "       -10000       -10004.8\n"},
    {"altitudes as plain numbers, never 1e+06",
     {"-q", "Z,H", "1000000", "--", "-5000"},
     "            Z              H\n"
     "            m             m'\n"
     "      1000000         864071\n"
     "        -5000       -5003.94\n"},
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
     {"-u", "us", "--in", "m", "0", "11000"},
     "            Z              T              p            rho              a\n"
     "           ft              R       lbf/ft^2      slug/ft^3           ft/s\n"
     "            0         518.67        2116.22     0.00237689        1116.45\n"
     "      36089.2        390.192        474.099    0.000707832        968.352\n"},
    // A feet system reads bare altitudes in feet, as aviation does.
    {"digits written with an exponent", {"--digits", "1e1", "-q", "T", "0"},
     "                T\n"
     "                K\n"
     "           288.15\n"},
    {"three digits of a large whole number, without an exponent",
     {"--digits", "3", "-q", "H", "1000000"},
     "         H\n"
     "        m'\n"
     "    864000\n"},
    {"US customary units: bare altitudes in feet",
     {"-u", "us", "-q", "Z,T", "36089.2"},
     "            Z              T\n"
     "           ft              R\n"
     "      36089.2        390.192\n"},
    // The longest layer name sets the width of every column, so the names
    // line up under their header.
    {"a layer column as wide as \"lower stratosphere\"",
     {"-q", "Z,layer", "0", "25000"},
     "                 Z               layer\n"
     "                 m                    \n"
     "                 0         troposphere\n"
     "             25000  lower stratosphere\n"},
    {"a pressure VALUE: sea level",
     {"--pressure", "-q", "Z,p", "101325"},
     "            Z              p\n"
     "            m             Pa\n"
     "            0         101325\n"},
};

// Widths follow from the digits asked for: sign, digits, point and an exponent of five characters
// make digits + 7, so 6 digits give 13, 3 give 10 and 1e1 gives 17. Five default columns with two
// spaces between them make lines of 5·13 + 4·2 = 73 characters. Padding counts at the line's end
// too: under "layer", which has no unit, the unit line ends in 20 spaces, two between the columns
// and 18 for the width of "lower stratosphere".
TEST(AtmtableText, TablesAsPrinted) {
  for (const ExactCase& c : text_cases) expect_exact(c);
}

// Ranges count in decimal: 0:1:0.1 has 0.3, 0.6 and 0.7, not
// 3·0.1 = 0.30000000000000004; the last row is TO itself when the steps
// reach it. A VALUE shown in its own unit keeps its digits.
const ExactCase exact_machine_cases[] = {
    {"csv of Z: tenths, counted in decimal",
     {"-f", "csv", "-q", "Z", "0:1:0.1"},
     "Z (m)\n0\n0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n0.7\n0.8\n0.9\n1\n"},
    {"csv: the last row is TO when the steps reach it",
     {"-f", "csv", "-q", "Z", "0:0.3:0.1"},
     "Z (m)\n0\n0.1\n0.2\n0.3\n"},
    {"csv: feet typed, feet shown, digits as typed",
     {"-f", "csv", "-q", "Z", "0:3000:1000ft", "1e6ft"},
     "Z (ft)\n0\n1000\n2000\n3000\n1000000\n"},
    {"csv: one space between a VALUE and its unit, of one letter or two",
     {"-f", "csv", "-q", "Z", "1000 m", "2 km"},
     "Z (m)\n1000\n2000\n"},
    {"csv: pressures in hPa come back in hPa",
     {"-f", "csv", "-q", "p", "--pressure", "1013.25hPa", "850hPa"},
     "p (hPa)\n1013.25\n850\n"},
    {"csv: names with their units, undefined fields empty",
     {"-f", "csv", "-q", "Z,T,nH,nO", "0", "-f", "csv"},
     "Z (m),T (K),nH (1/m^3),nO (1/m^3)\n0,288.15,,\n"},
    {"csv: --header names gives the bare names",
     {"-f", "csv", "--header", "names", "-q", "Z,T,nH,nO", "0"},
     "Z,T,nH,nO\n0,288.15,,\n"},
    {"csv: numbers beyond 2^53 in exponent form",
     {"-f", "csv", "--header", "names", "-q", "nN2,nO", "86000"},
     "nN2,nO\n1.129794e+20,8.6e+16\n"},
    {"json: numbers beyond 2^53 in exponent form",
     {"-f", "json", "-q", "Z,nN2", "86000"},
     "{\"Z\":86000,\"nN2\":1.129794e+20}\n"},
    {"csv: per-column units of the units table",
     {"-f", "csv", "-q", "Z:km,T:C,p:hPa,rho:g/m3", "0"},
     "Z (km),T (degC),p (hPa),rho (g/m^3)\n0,15,1013.25,1224.9991558877123\n"},  // rho0/0.001
    {"csv: sea-level ratios, exactly 1 with rho0 = p0·M0/(R*·T0)",
     {"-f", "csv", "-q", "theta,delta,sigma,layer", "0"},
     "theta,delta,sigma,layer\n1,1,1,troposphere\n"},
    // Layers by geopotential altitude; the upper atmosphere's segments start
    // at geometric 86, 91, 110 and 120 km, which 86000 m' (Z = 87.2 km),
    // 91000 m' (92.3 km), 110000 m' (111.9 km) and 120000 m' (122.3 km) pass.
    {"json: the layer by name, at and about the bases",
     {"-f", "json", "-q", "layer", "--geopotential", "10999", "11000", "20000", "32000",
      "47000", "51000", "71000", "84852", "86000", "91000", "110000", "120000", "864070"},
     "{\"layer\":\"troposphere\"}\n{\"layer\":\"tropopause\"}\n"
     "{\"layer\":\"lower stratosphere\"}\n{\"layer\":\"upper stratosphere\"}\n"
     "{\"layer\":\"stratopause\"}\n{\"layer\":\"lower mesosphere\"}\n"
     "{\"layer\":\"upper mesosphere\"}\n{\"layer\":\"upper mesosphere\"}\n"
     "{\"layer\":\"mesopause\"}\n{\"layer\":\"lower thermosphere\"}\n"
     "{\"layer\":\"thermosphere\"}\n{\"layer\":\"upper thermosphere\"}\n"
     "{\"layer\":\"upper thermosphere\"}\n"},
    {"csv: the upper segments at their geometric bases",
     {"-f", "csv", "-q", "layer", "85999", "86000", "90999", "91000", "110000", "120000"},
     "layer\nupper mesosphere\nmesopause\nmesopause\nlower thermosphere\nthermosphere\n"
     "upper thermosphere\n"},
    {"tsv: tabs, undefined fields empty",
     {"-f", "tsv", "-q", "Z,T,nO", "0"},
     "Z (m)\tT (K)\tnO (1/m^3)\n0\t288.15\t\n"},
    {"json lines: keyed by short names, null where undefined",
     {"-f", "json", "-q", "Z,T,p,nO", "0", "-q", "Z,T,p,nO"},
     "{\"Z\":0,\"T\":288.15,\"p\":101325,\"nO\":null}\n"},
    {"csv and tsv: a name given twice is two columns",
     {"-f", "csv", "-q", "T,Z,T", "0"},
     "T (K),Z (m),T (K)\n288.15,0,288.15\n"},
    // Decimals too small for a double are the nearest one, zero of their
    // sign, as VALUEs and as offsets (1e-320 is the subnormal it is).
    {"csv: decimals that underflow are zero",
     {"-f", "csv", "-q", "Z", "1e-400", "--", "-1e-400", "1e-320"},
     "Z (m)\n0\n-0\n1e-320\n"},
    {"csv: an offset that underflows is no offset",
     {"-f", "csv", "-q", "T", "--offset", "1e-400", "0"},
     "T (K)\n288.15\n"},
    {"json: a name given twice is one key, where it first stands",
     {"-f", "json", "-q", "T,Z,T,Z", "0"},
     "{\"T\":288.15,\"Z\":0}\n"},
    {"csv: a negative VALUE with a leading point is a VALUE, not an option",
     {"-f", "csv", "-q", "Z", "-.05"},
     "Z (m)\n-0.05\n"},
    {"csv: a decimal below every double is the nearest double, zero",
     {"-f", "csv", "-q", "Z", "9e-400"},
     "Z (m)\n0\n"},
    {"csv: a STEP written with an exponent counts in decimal",
     {"-f", "csv", "-q", "Z", "0:1:1e-1"},
     "Z (m)\n0\n0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n0.7\n0.8\n0.9\n1\n"},
    {"csv: a long STEP counts in decimal",
     {"-f", "csv", "-q", "Z", "0:0.0000003:0.0000001"},
     "Z (m)\n0\n1e-07\n2e-07\n3e-07\n"},
    // Sixteen digits at the ends and a STEP of nineteen (its trailing zeros
    // no digits of its own): still counted in decimal, to its end row.
    {"csv: a range of long decimals reaches its end row",
     {"--outside", "blank", "-f", "csv", "-q", "Z",
      "999999.999000002:1000000.003000002:0.001000000000000000"},
     "Z (m)\n999999.999000002\n1000000.000000002\n1000000.001000002\n1000000.002000002\n"
     "1000000.003000002\n"},
    {"csv: geopotential feet in the us system",
     {"-u", "us", "--geopotential", "-f", "csv", "-q", "H", "1000ft"},
     "H (ft')\n1000\n"},
    {"csv: a bare geopotential altitude in the us system is feet",
     {"-u", "us", "--geopotential", "-f", "csv", "-q", "H", "1000"},
     "H (ft')\n1000\n"},
    // The pitot relations' inverse at the table nodes' edges: a start one
    // node short gives 340.29... for the second row's CAS.
    {"csv: CAS and EAS of a fast cold day below sea level",
     {"-f", "csv", "-q", "CAS,EAS", "--offset", "-40", "--tas", "518kt", "--", "-5000", "-4750"},
     "CAS (m/s),EAS (m/s)\n341.78008048251405,357.6315160845704\n"
     "339.0222203084534,353.9089101567998\n"},
    {"csv: a Mach number just above 1, at a node of the supersonic start table",
     {"-f", "csv", "--pressure", "-q", "Mach,CAS", "--mach", "1.1595646879192576", "70000"},
     "Mach,CAS (m/s)\n1.1595646879192576,340.2941077869353\n"},
    {"csv: Mach 5 exactly is accepted",
     {"-f", "csv", "-q", "TAS,Mach", "--tas", "1701.4705389346934", "0"},
     "TAS (m/s),Mach\n1701.4705389346934,5\n"},
    {"csv: an offset in degrees Fahrenheit is a difference, 27F = 15 K",
     {"-f", "csv", "-q", "T", "--offset", "27F", "0"},
     "T (K)\n303.15\n"},
    // Z = r0·H/(r0 - H) of H = 350·30.48 m', r0 = 6356766 m, in feet.
    {"csv: flight levels with geometric altitudes shown in feet",
     {"-f", "csv", "-q", "Z,H", "FL350"},
     "Z (ft),H (FL)\n35058.83615412179,350\n"},
};

// Without --digits these formats are expected at full precision: the density at sea level is
// 1224.9991558877123 g/m^3 here, where the text table shows 1.225 kg/m^3. A change in the order of
// floating-point operations can therefore alter a last digit and fail a case. Values typed in a
// unit must also survive the way back: 1013.25hPa comes out as 1013.25. For FL350, H = 35000 ft' =
// 10668 m', which gives Z of about 10685.93 m, or 35058.84 ft.
TEST(AtmtableText, MachineFormats) {
  for (const ExactCase& c : exact_machine_cases) expect_exact(c);
}

// Looks for substrings only, so the wording and layout of the help can change freely. The list is
// kept by hand: a new option or column is covered only once it is added here.
TEST(AtmtableText, HelpListsEveryOption) {
  const Outcome o = run_atmtable({"--help"});
  EXPECT_TRUE(o.exited(0));
  EXPECT_EQ(o.err, "");
  // Entries are spelled as the help prints them, short and long form joined by a comma. The comma
  // after "theta" and "layer" ties the match to a list of names rather than to the bare word
  // elsewhere in the text.
  static const char* const options[] = {
      "Usage: atmtable", "VALUE",  "-h,--help",     "--version", "--in",
      "--geopotential",  "--pressure", "--density", "-q,--quantities",
      "-u,--units",      "--offset",   "-f,--format", "--digits", "--oat", "--dewpoint",
      "--cas", "--eas", "--tas", "--mach", "--qnh", "--header", "--outside",
      // Every column with its unit, and the unit systems.
      "T (K)", "rho (kg/m^3)", "theta,", "layer,", "DA (m')", "qc (Pa)", "si|us|aviation"};
  for (const char* option : options) {
    SCOPED_TRACE(option);
    // Not an ASSERT, so one run names each entry that is absent.
    EXPECT_NE(o.out.find(option), std::string::npos) << o.out;
  }
}

// The bash completion's word lists: a line each, and exit status 0.
TEST(AtmtableText, CompletionListsExitZero) {
  for (const char* list : {"--list-quantities", "--list-units"}) {
    SCOPED_TRACE(list);
    Invocation run;
    // Only the arguments are set; the rest of the Invocation keeps what its default construction
    // gives.
    run.args = {list};
    const Outcome o = run_invocation(run);
    EXPECT_TRUE(o.exited(0)) << "wait status " << o.status;
    EXPECT_EQ(o.err, "");
    // One tab anywhere is enough. The words themselves are not pinned, so quantities and units can
    // be added without touching this test.
    EXPECT_NE(o.out.find('\t'), std::string::npos) << o.out;
  }
}

TEST(AtmtableText, Version) {
  const Outcome o = run_atmtable({"--version"});
  EXPECT_TRUE(o.exited(0));
  EXPECT_EQ(o.err, "");
  // The three pieces are joined at compile time, so ATMTABLE_VERSION has to be a quoted string
  // literal; a bare number would not compile.
  EXPECT_EQ(o.out, "atmtable " ATMTABLE_VERSION "\n");
}

// The documentation's atmtable section shows commands ("$ atmtable ...") and what
// they print; run as written, each prints exactly that (standard output,
// then standard error), so the examples stay true as the program changes.
TEST(AtmtableText, ReadmeExamplesAreTheProgramsOutput) {
  std::ifstream file(ATMTABLE_README);
  // Without this stop, a file that did not open would read as empty text and the failure would
  // show up later as a missing heading.
  ASSERT_TRUE(file) << ATMTABLE_README;
  std::stringstream whole;
  whole << file.rdbuf();
  const std::string readme = whole.str();
  // The newlines on both sides make this match a whole line, not a mention in running text or a
  // deeper heading. Rewording the heading in the documentation means changing it here too.
  const std::size_t section = readme.find("\n## Tables: atmtable\n");
  ASSERT_NE(section, std::string::npos);
  const std::string fence = "```text\n";
  // The examples must stand in the first text block after the heading, as no later block is read.
  const std::size_t start = readme.find(fence, section);
  ASSERT_NE(start, std::string::npos);
  // The search starts past the opening fence; from start itself it would find that fence's own
  // backticks.
  const std::size_t end = readme.find("```", start + fence.size());
  ASSERT_NE(end, std::string::npos);
  // The fence is 8 characters long, so with start at 100 and end at 150 this takes 42 characters
  // from 108: the lines between the fences, with their last newline.
  std::istringstream block(readme.substr(start + fence.size(), end - start - fence.size()));

  // No space at the end: what follows the prompt keeps its leading space, which later separates
  // the program's path from the arguments.
  const std::string prompt = "$ atmtable";
  std::vector<std::pair<std::string, std::string>> examples;  // arguments, output
  for (std::string line; std::getline(block, line);) {
    // With position 0, rfind can match only at the start of the line, so this is a starts-with
    // test. A command has to fit on one line, since a continuation would be taken as output.
    if (line.rfind(prompt, 0) == 0) {
      examples.emplace_back(line.substr(prompt.size()), "");
    } else {
      // Calling back() on an empty vector is undefined, so the test has to end here when output
      // comes before the first command.
      ASSERT_FALSE(examples.empty()) << "output before a command: " << line;
      // getline drops the newline, so it is put back. Blank lines count as well: one between two
      // examples belongs to the output of the first.
      examples.back().second += line + "\n";
    }
  }
  // Keeps the test from passing with nothing checked, for instance after the prompt in the
  // documentation changes.
  ASSERT_GE(examples.size(), 3u);
  for (const auto& [args, shown] : examples) {
    SCOPED_TRACE("atmtable" + args);
    // The arguments are shell text as a reader would type them, so a shell has to split them and
    // handle their quotes. The path is in single quotes so that a space in it does not break it in
    // two.
    const Outcome o = run_shell(std::string("'") + ATMTABLE_PATH + "'" + args);
    // Exit status 0 is not demanded, which leaves room for examples that show an error message.
    EXPECT_TRUE(o.finished);
    EXPECT_EQ(o.out + o.err, shown);
  }
}

}  // namespace
}  // namespace table_test
