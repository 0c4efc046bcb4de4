// The start rule, include directives, modules, typeid and typeprefix, and
// the "abstract" and "local" prefixes; module recovery.

#include <gtest/gtest.h>

#include "ParserSupport.hpp"

using namespace ParserTest;

TEST (TopLevelGrammar, WellFormedCallLogs)
{
  Case const cases[] = {
    {"__qinclude \"a.idl\"; __binclude \"b.idl\"; module M { native N; };",
     "Include.quote(\"a.idl\") Include.end Include.bracket(\"b.idl\") "
     "Include.end Module.begin(M) Module.open_scope Native.name(N) "
     "Native.end Module.close_scope Module.end",
     ""},
    {"typeid ::M::X \"IDL:X:1.0\"; typeprefix M \"omg.org\";",
     "TypeId.begin(::M::X,\"IDL:X:1.0\") TypeId.end "
     "TypePrefix.begin(M,\"omg.org\") TypePrefix.end",
     ""},
    {"module A { module B { native N; }; native O; };",
     "Module.begin(A) Module.open_scope Module.begin(B) Module.open_scope "
     "Native.name(N) Native.end Module.close_scope Module.end "
     "Native.name(O) Native.end Module.close_scope Module.end",
     ""},
    {"abstract interface I; local interface L { };",
     "Interface.begin_abstract_fwd(I) Interface.end "
     "Interface.begin_local_def(L) Interface.open_scope "
     "Interface.close_scope Interface.end",
     ""},
    {"abstract valuetype V; const long X = 1;",
     "ValueType.begin_abstract_fwd(V) ValueType.end",
     ""},
  };

  check_cidl (cases);
}

TEST (TopLevelGrammar, WellFormedInputMatchesWhole)
{
  Result r (cidl ("module M { native N; };"));
  EXPECT_TRUE (r.hit);
  EXPECT_EQ (0u, r.error_count);
}

// Each descriptor of the top-level grammar: message, form, line, the calls
// that balance the module, and where parsing resumes (the native after it).
TEST (TopLevelGrammar, ModuleAndPrefixErrors)
{
  Case const cases[] = {
    {"module ; native N;",
     "Native.name(N) Native.end",
     "x.idl:1: after 'module': module name expected\n"},
    {"module M ; native N;",
     "Module.begin(M) Module.end Native.name(N) Native.end",
     "x.idl:1: after 'M': '{' expected\n"},
    // An empty body: the "}" and the ";" after it are skipped.
    {"module M { }; native N;",
     "Module.begin(M) Module.open_scope Module.close_scope Module.end "
     "Native.name(N) Native.end",
     "x.idl:1: before '}': declaration expected\n"},
    // Skipped up to the ";"; the leftover "};" then ends the list, silently
    // since an error was reported.
    {"module M {\n native N;\n 1;\n};",
     "Module.begin(M) Module.open_scope Native.name(N) Native.end "
     "Module.close_scope Module.end",
     "x.idl:3: before '1': declaration or '}' expected\n"},
    {"module M { native N; }\nnative O;",
     "Module.begin(M) Module.open_scope Native.name(N) Native.end "
     "Module.close_scope Module.end Native.name(O) Native.end",
     "x.idl:1: after '}': ';' is missing\n"},
    // The skip passes the struct's braces and stops after its ";".
    {"abstract\nstruct S { long a; }; native N;",
     "Native.name(N) Native.end",
     "x.idl:1: after 'abstract': "
     "interface, valuetype or eventtype declaration expected\n"},
    {"local struct S; native N;",
     "Native.name(N) Native.end",
     "x.idl:1: after 'local': interface declaration expected\n"},
    // The rest of "abstract interface I" fails silently and parsing goes on
    // at the token where it stopped.
    {"abstract interface I native N;",
     "Native.name(N) Native.end",
     ""},
    {"local interface L native N;",
     "Native.name(N) Native.end",
     ""},
  };

  check_cidl (cases);
}

TEST (TopLevelGrammar, ErrorOnStandardInputHasNoFileName)
{
  Options o;
  o.file = "";
  Result r (cidl ("module ;", o));
  EXPECT_EQ (":1: after 'module': module name expected\n", r.errors);
  EXPECT_EQ (1u, r.error_count);
}

TEST (TopLevelGrammar, IdlTwoErrorNamesTwoKeywords)
{
  Result r (idl2 ("abstract struct S;"));
  EXPECT_EQ ("x.idl:1: after 'abstract': "
             "interface or valuetype declaration expected\n",
             r.errors);
}

// A skip that runs off the end bails out with a second line naming the same
// token; every open module is closed and ended once, innermost first.
TEST (TopLevelGrammar, BailOut)
{
  Case const cases[] = {
    {"module M { native N;",
     "Module.begin(M) Module.open_scope Native.name(N) Native.end "
     "Module.close_scope Module.end",
     "x.idl:0: before '<end-of-stream>': declaration or '}' expected\n"
     "x.idl:0: before '<end-of-stream>': "
     "unable to recover from previous error: bailing out\n"},
    {"module A { module B {\nstruct S { long a;",
     "Module.begin(A) Module.open_scope Module.begin(B) Module.open_scope "
     "Struct.begin_def(S) Struct.open_scope Member.type(long) "
     "Member.name(a) Member.end Struct.close_scope Struct.end "
     "Module.close_scope Module.end Module.close_scope Module.end",
     "x.idl:0: before '<end-of-stream>': member or '}' expected\n"
     "x.idl:0: before '<end-of-stream>': "
     "unable to recover from previous error: bailing out\n"},
    // The innermost module recovers; the next one runs out.
    {"module A { module B { module C { ;",
     "Module.begin(A) Module.open_scope Module.begin(B) Module.open_scope "
     "Module.begin(C) Module.open_scope Module.close_scope Module.end "
     "Module.close_scope Module.end Module.close_scope Module.end",
     "x.idl:1: before ';': declaration expected\n"
     "x.idl:0: before '<end-of-stream>': declaration or '}' expected\n"
     "x.idl:0: before '<end-of-stream>': "
     "unable to recover from previous error: bailing out\n"},
    // After the "module" keyword, "after" names it.
    {"module\n",
     "",
     "x.idl:1: after 'module': module name expected\n"
     "x.idl:1: after 'module': "
     "unable to recover from previous error: bailing out\n"},
  };

  check_cidl (cases);

  Result r (cidl ("module M { native N;"));
  EXPECT_FALSE (r.hit);
  EXPECT_EQ (2u, r.error_count);
}

// Inside a module body, declarations that fail part way are reported by
// the module rule; the token named is where the scan stopped.
TEST (TopLevelGrammar, FailuresInsideModuleBody)
{
  Case const cases[] = {
    {"module M { component C : B, D { }; };",
     "Module.begin(M) Module.open_scope Component.begin_def(C) "
     "Component.inherits(B) Module.close_scope Module.end",
     "x.idl:1: before 'component': declaration expected\n"},
    {"module M { native N; component C : B, D { }; };",
     "Module.begin(M) Module.open_scope Native.name(N) Native.end "
     "Component.begin_def(C) Component.inherits(B) Module.close_scope "
     "Module.end",
     "x.idl:1: before 'component': declaration or '}' expected\n"},
    {"module M { struct S { }; };",
     "Module.begin(M) Module.open_scope Struct.begin_def(S) "
     "Struct.open_scope Module.close_scope Module.end",
     "x.idl:1: before 'struct': declaration expected\n"},
    // A value type is the last alternative: the scan stays inside it.
    {"module M { valuetype V { long x; }; };",
     "Module.begin(M) Module.open_scope ValueType.begin_concrete_def(V) "
     "ValueType.open_scope Operation.two_way Operation.type(long) "
     "Operation.name(x) Module.close_scope Module.end",
     "x.idl:1: before 'long': declaration expected\n"},
    {"module M { custom valuetype V { }; };",
     "Module.begin(M) Module.open_scope Module.close_scope Module.end",
     "x.idl:1: before 'custom': declaration expected\n"},
    {"module M { native N; __qinclude \"a.idl\"; };",
     "Module.begin(M) Module.open_scope Native.name(N) Native.end "
     "Module.close_scope Module.end",
     "x.idl:1: before '__qinclude': declaration or '}' expected\n"},
  };

  check_cidl (cases);
}

// A top-level declaration list that stops before the end of the file now
// names the token where it stopped, unless the run reported something
// already.
TEST (TopLevelGrammar, DeclarationThatFitsNoRule)
{
  Case const cases[] = {
    {"; native N;", "", "x.idl:1: before ';': declaration expected\n"},
    {"native N;\nmodul M { };",
     "Native.name(N) Native.end",
     "x.idl:2: before 'modul': declaration expected\n"},
    {"native N; component C : B, D { };",
     "Native.name(N) Native.end Component.begin_def(C) "
     "Component.inherits(B)",
     "x.idl:1: before 'component': declaration expected\n"},
    {"custom valuetype V { };", "",
     "x.idl:1: before 'custom': declaration expected\n"},
    // The first declaration failed part way; the scan stopped inside it.
    {"valuetype V { long x; };",
     "ValueType.begin_concrete_def(V) ValueType.open_scope "
     "Operation.two_way Operation.type(long) Operation.name(x)",
     "x.idl:1: before 'long': declaration expected\n"},
    {"valuetype V {",
     "ValueType.begin_concrete_def(V) ValueType.open_scope",
     "x.idl:0: before '<end-of-stream>': declaration expected\n"},
    // What "abstract interface" leaves over begins no declaration.
    {"abstract interface ;", "",
     "x.idl:1: before ';': declaration expected\n"},
    {"__qinclude \"a.idl\"; ;",
     "Include.quote(\"a.idl\") Include.end",
     "x.idl:1: before ';': declaration expected\n"},
    // An include directive after the first declaration.
    {"native N; __qinclude \"a.idl\";",
     "Native.name(N) Native.end",
     "x.idl:1: before '__qinclude': declaration expected\n"},
    // Files that end where their declarations end stay silent.
    {"__qinclude \"a.idl\";\n__binclude \"b.idl\";",
     "Include.quote(\"a.idl\") Include.end Include.bracket(\"b.idl\") "
     "Include.end",
     ""},
    // No echo of an error already reported: the leftover "};" is silent.
    {"struct S { long a; 1 }; };",
     "Struct.begin_def(S) Struct.open_scope Member.type(long) "
     "Member.name(a) Member.end Struct.close_scope Struct.end",
     "x.idl:1: before '1': member or '}' expected\n"},
  };

  check_cidl (cases);

  Result r (cidl ("; native N;"));
  EXPECT_FALSE (r.hit);
  EXPECT_EQ (1u, r.error_count);

  Result includes (cidl ("__qinclude \"a.idl\";"));
  EXPECT_FALSE (includes.hit);
  EXPECT_EQ (0u, includes.error_count);
}

TEST (TopLevelGrammar, DeclarationThatFitsNoRuleAfterEarlierOutput)
{
  // Counted by the diagnostic stream before this parse (an included file).
  Options counted;
  counted.prior_errors = 1;
  Result a (cidl ("; native N;", counted));
  EXPECT_EQ ("", a.errors);
  EXPECT_EQ (0u, a.error_count);

  // Written on standard error, as the driver's probe tells.
  Options written;
  written.with_probe = true;
  written.probe = true;
  Result b (cidl ("; native N;", written));
  EXPECT_EQ ("", b.errors);
  EXPECT_EQ (0u, b.error_count);

  Options clean;
  clean.with_probe = true;
  clean.probe = false;
  Result c (cidl ("; native N;", clean));
  EXPECT_EQ ("x.idl:1: before ';': declaration expected\n", c.errors);
}

TEST (TopLevelGrammar, IncludedFileReportsWithItsOwnName)
{
  Options o;
  o.file = "dir/inc.idl";
  Result r (idl3 ("native N;\n;", o));
  EXPECT_EQ ("dir/inc.idl:2: before ';': declaration expected\n", r.errors);
  EXPECT_EQ (1u, r.error_count);
}

TEST (TopLevelGrammar, ActionExceptionsLeaveTheParse)
{
  Options o;
  o.throw_on = "Component.begin_def(C)";
  EXPECT_THROW (cidl ("module M { component C { }; };", o), std::bad_cast);
}
