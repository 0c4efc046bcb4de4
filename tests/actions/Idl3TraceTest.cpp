// The trace of the IDL3 and CIDL constructs: one input holding each of them,
// and every line it writes, in order.

#include <string>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"

using FrontEndTest::FrontEnd;
using FrontEndTest::Outcome;

// Trace lines and error messages arrive in the same string, fe.errors, so one exact comparison
// checks the wording, the order and the absence of any report.
TEST (Idl3Trace, EveryConstruct)
{
  FrontEnd fe;
  // Set before compile, since the trace is off by default and is written while the input is being
  // compiled.
  fe.trace = true;
  // Names are declared before they are used, so that no lookup fails and puts an error line in the
  // trace: I, E and AE come before CE, B before C, and HB before H. CX is the exception: nothing
  // declares it, and the manages line of the executor is still expected without a report.
  fe.compile ("interface I {};\n"
              "exception E {};\n"
              "abstract eventtype AE;\n"
              "abstract eventtype AE {};\n"
              "eventtype CE;\n"
              "eventtype CE : AE supports I {\n"
              "  factory make (in long n, in string s) raises (E);\n"
              "};\n"
              "component B;\n"
              "component B {};\n"
              "component C : B supports I {\n"
              "  provides I p;\n"
              "  uses I u;\n"
              "  uses multiple I us;\n"
              "  publishes CE pub;\n"
              "  emits CE em;\n"
              "  consumes CE con;\n"
              "};\n"
              "home HB manages B {};\n"
              "home H : HB supports I manages C {\n"
              "  factory create (in long n) raises (E);\n"
              "  finder find (in string s);\n"
              "};\n"
              "composition entity S {\n"
              "  home executor HE {\n"
              "    implements H;\n"
              "    manages CX;\n"
              "  };\n"
              "};\n");

  // A forward declaration gives its heading and "end" alone, while a definition with an empty body
  // still gives "scope open" and "scope close". Spacing is part of the comparison: factory and
  // finder names follow a single space, "parameter in" is followed by two, and the inherits and
  // supports lines are indented for a component but not for an eventtype or a home. The executor
  // closes with its own "end" before the composition's "scope close".
  EXPECT_EQ ("unconstrained interface def I\n"
             "scope open\n"
             "scope close\n"
             "end\n"
             "exception E\n"
             "scope open\n"
             "scope close\n"
             "end\n"
             "abstract eventtype fwd AE\n"
             "end\n"
             "abstract eventtype def AE\n"
             "scope open\n"
             "scope close\n"
             "end\n"
             "concrete eventtype fwd CE\n"
             "end\n"
             "concrete eventtype def CE\n"
             "inherits AE\n"
             "supports I\n"
             "scope open\n"
             " make\n"
             "parameter in  long n\n"
             "parameter in  string s\n"
             "raises E\n"
             "scope close\n"
             "end\n"
             "component fwd B\n"
             "end\n"
             "component def B\n"
             "scope open\n"
             "scope close\n"
             "end\n"
             "component def C\n"
             " inherits B\n"
             " supports I\n"
             "scope open\n"
             "provides I p\n"
             "uses I u\n"
             "uses multiple I us\n"
             "publishes CE pub\n"
             "emits CE em\n"
             "consumes CE con\n"
             "scope close\n"
             "end\n"
             "home HB\n"
             "manages B\n"
             "scope open\n"
             "scope close\n"
             "end\n"
             "home H\n"
             "inherits HB\n"
             "supports I\n"
             "manages C\n"
             "scope open\n"
             " create\n"
             "parameter in  long n\n"
             "raises E\n"
             " find\n"
             "parameter in  string s\n"
             "scope close\n"
             "end\n"
             "composition S\n"
             "scope open\n"
             "home executor HE\n"
             "implements H\n"
             "manages CX\n"
             "end\n"
             "scope close\n"
             "end\n",
             fe.errors);

  // Checked apart from the text because an input that reports errors can also end as parsed.
  EXPECT_EQ (Outcome::parsed, fe.outcome);
}

// Error lines stand where they arise among the trace lines; a port's error
// follows its unfinished trace text on the same line.
TEST (Idl3Trace, ErrorsAmongTraceLines)
{
  FrontEnd fe;
  fe.trace = true;
  // X, Y and Z are declared nowhere. X is wanted as a component in the headings and as an
  // interface by the port, so its message changes with the use.
  fe.compile ("component C : X {\n"
              "  uses multiple X u;\n"
              "  emits Y e;\n"
              "};\n"
              "home H manages X { factory f (in Z z); };\n");

  // A port writes its keyword and type before the type is looked up and its name afterwards. For
  // "uses multiple X u" the error therefore starts right after "X", and " u" lands on a line of
  // its own once the message has ended. Heading clauses finish their line first, so their errors
  // start a new one. The scope in a message is where the search began: '' for headings, '::C' for
  // ports. The parameter type Z is expected to give no error line.
  EXPECT_EQ ("component def C\n"
             " inherits X\n"
             "error: invalid inheritance specification\n"
             "no component with name 'X' visible from scope ''\n"
             "scope open\n"
             "uses multiple Xerror: invalid uses declaration\n"
             "no interface with name 'X' visible from scope '::C'\n"
             " u\n"
             "emits Yerror: invalid emits declaration\n"
             "no eventtype with name 'Y' visible from scope '::C'\n"
             " e\n"
             "scope close\n"
             "end\n"
             "home H\n"
             "manages X\n"
             "error: invalid manages specification\n"
             "no component with name 'X' visible from scope ''\n"
             "scope open\n"
             " f\n"
             "parameter in  Z z\n"
             "scope close\n"
             "end\n",
             fe.errors);
}
