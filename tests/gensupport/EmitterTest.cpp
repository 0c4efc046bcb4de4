/*
 * Compiles IDL and compares the C++ text that the type-name emitters write for it, character by
 * character. A table row holds a type and its expected texts; probe_source turns the rows into an
 * interface with one operation per row, and the tests send an emitter along the edge from an
 * operation to its type. Row i belongs to operation op followed by i, so table and source must
 * come from the same vector. The attribute tests work alike, with one component attribute per type
 * and a whole generated block as the expected text.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"
#include "GenSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"

#include "SizeTypeCalculator.hpp"
#include "TypeNameEmitter.hpp"

using namespace GenTest;

namespace
{
  // Declarations of every kind an emitter can meet, compiled by the front
  // end, with the size flags computed by the pass.
  char const* const declarations =
    "module M\n"
    "{\n"
    "  enum E { e1, e2 };\n"
    "  struct FS { long x; };\n"
    "  struct VS { string s; };\n"
    "  union FU switch (long) { case 1: double x; };\n"
    "  union VU switch (long) { case 1: wstring w; default: long l; };\n"
    "  typedef sequence<long> LongSeq;\n"
    "  typedef LongSeq OtherSeq;\n"
    "  typedef long LongAlias;\n"
    "  typedef string<5> BStr;\n"
    "  typedef FS FSAlias;\n"
    "  interface I { struct Inner { long x; }; };\n"
    "  local interface LI {};\n"
    "  abstract interface AI {};\n"
    "  valuetype V { public long x; };\n"
    "  abstract valuetype AV {};\n"
    "  eventtype Ev {};\n"
    "  abstract eventtype AEv {};\n"
    "  component C {};\n"
    "  home H manages C {};\n"
    "  native N;\n"
    "  exception X {};\n"
    "};\n"
    "interface Top {};\n"
    "module delete\n"
    "{\n"
    "  struct class { long x; };\n"
    "  interface new {};\n"
    "};\n"
    "composition session Comp\n"
    "{\n"
    "  home executor HE { implements M::H; manages CE; };\n"
    "};\n";

  // A compiled source, ready for the emitters. The constructor keeps a fixed order: compile, check
  // that the front end reported no error, then compute the size flags on the resulting graph.
  // Nodes are handed out by reference, so the object has to stay alive as long as they are used.
  struct Compiled
  {
    explicit
    Compiled (std::string const& text)
    {
      fe.compile (text);
      // EXPECT_EQ records a failure and carries on; the ASSERT_ macros return from the function
      // and cannot be used in a constructor.
      EXPECT_EQ ("", fe.errors);
      // Without this pass a struct or union has no size flag, and the emitters that read it throw
      // NotFound.
      SizeTypeCalculator ().calculate (fe.unit ());
    }

    // The one node a scoped name denotes; a typedef name denotes the type
    // it aliases.
    template <typename T = SG::Nameable>
    T&
    node (std::string const& name)
    {
      SG::NameableSet s (fe.lookup (name.c_str ()));
      // Both an unknown name and an ambiguous one end here, so the set has exactly one element
      // when it is dereferenced below. The thrown object is a std::string, which a handler for
      // std::exception does not catch.
      if (s.size () != 1) throw std::string ("no one node for ") + name;
      // A cast to a reference cannot yield null: if the node is of another kind than T, it throws
      // std::bad_cast.
      return dynamic_cast<T&> (**s.begin ());
    }

    FrontEndTest::FrontEnd fe;
  };

  // The declarations alone, without a probe interface, for tests that hand a node directly to an
  // emitter.
  struct Kinds : Compiled
  {
    Kinds ()
        : Compiled (declarations)
    {
    }

    // A built-in type by its IDL name, anything else as written at file
    // scope.
    SG::Node&
    operator[] (std::string const& k)
    {
      // The prefix makes "M::E" into "::M::E" and "long" into "::long", so built-in types are
      // found by the same lookup as declared ones.
      return node ("::" + k);
    }
  };

  // A type as written at file scope and the texts written for it.
  struct Row
  {
    // Serves as IDL text in the generated sources and, in some tests, as a key for Kinds, so it
    // has to be valid as both.
    char const* type;
    // Each table gives these slots its own meaning and fills four, three or two of them. Slots a
    // row leaves out are null pointers, so a test may read only the columns its table fills. An
    // empty string is something else: it says that the emitter writes nothing, as for the native
    // type M::N.
    char const* text[4];
  };

  // Return, in, inout and out.
  std::vector<Row> const signature_rows = {
    {"boolean", {"::CORBA::Boolean", "::CORBA::Boolean",
                 "::CORBA::Boolean &", "::CORBA::Boolean_out"}},
    {"octet", {"::CORBA::Octet", "::CORBA::Octet", "::CORBA::Octet &",
               "::CORBA::Octet_out"}},
    {"char", {"::CORBA::Char", "::CORBA::Char", "::CORBA::Char &",
              "::CORBA::Char_out"}},
    {"wchar", {"::CORBA::WChar", "::CORBA::WChar", "::CORBA::WChar &",
               "::CORBA::WChar_out"}},
    {"short", {"::CORBA::Short", "::CORBA::Short", "::CORBA::Short &",
               "::CORBA::Short_out"}},
    {"unsigned short", {"::CORBA::UShort", "::CORBA::UShort",
                        "::CORBA::UShort &", "::CORBA::UShort_out"}},
    {"long", {"::CORBA::Long", "::CORBA::Long", "::CORBA::Long &",
              "::CORBA::Long_out"}},
    {"unsigned long", {"::CORBA::ULong", "::CORBA::ULong",
                       "::CORBA::ULong &", "::CORBA::ULong_out"}},
    {"long long", {"::CORBA::LongLong", "::CORBA::LongLong",
                   "::CORBA::LongLong &", "::CORBA::LongLong_out"}},
    {"unsigned long long", {"::CORBA::ULongLong", "::CORBA::ULongLong",
                            "::CORBA::ULongLong &",
                            "::CORBA::ULongLong_out"}},
    {"float", {"::CORBA::Float", "::CORBA::Float", "::CORBA::Float &",
               "::CORBA::Float_out"}},
    {"double", {"::CORBA::Double", "::CORBA::Double", "::CORBA::Double &",
                "::CORBA::Double_out"}},
    {"long double", {"::CORBA::LongDouble", "::CORBA::LongDouble",
                     "::CORBA::LongDouble &", "::CORBA::LongDouble_out"}},
    {"string", {"char *", "const char *", "char *&", "::CORBA::String_out"}},
    {"wstring", {"::CORBA::WChar *", "const ::CORBA::WChar *",
                 "::CORBA::WChar *&", "::CORBA::WString_out"}},
    {"Object", {"::CORBA::Object_ptr", "::CORBA::Object_ptr",
                "::CORBA::Object_ptr &", "::CORBA::Object_out"}},
    {"ValueBase", {"::CORBA::ValueBase *", "::CORBA::ValueBase *",
                   "::CORBA::ValueBase *&", "::CORBA::ValueBase_out"}},
    {"any", {"::CORBA::Any *", "const ::CORBA::Any &", "::CORBA::Any &",
             "::CORBA::Any_out"}},
    {"M::E", {"::M::E", "::M::E", "::M::E &", "::M::E_out"}},
    {"M::FS", {"::M::FS", "const ::M::FS &", "::M::FS &", "::M::FS_out"}},
    {"M::VS", {"::M::VS *", "const ::M::VS &", "::M::VS &",
               "::M::VS_out"}},
    {"M::FU", {"::M::FU", "const ::M::FU &", "::M::FU &", "::M::FU_out"}},
    {"M::VU", {"::M::VU *", "const ::M::VU &", "::M::VU &",
               "::M::VU_out"}},
    {"M::LongSeq", {"::M::LongSeq *", "const ::M::LongSeq &",
                    "::M::LongSeq &", "::M::LongSeq_out"}},
    {"M::I", {"::M::I_ptr", "::M::I_ptr", "::M::I_ptr &", "::M::I_out"}},
    {"M::LI", {"::M::LI_ptr", "::M::LI_ptr", "::M::LI_ptr &",
               "::M::LI_out"}},
    {"M::AI", {"::M::AI_ptr", "::M::AI_ptr", "::M::AI_ptr &",
               "::M::AI_out"}},
    {"Top", {"::Top_ptr", "::Top_ptr", "::Top_ptr &", "::Top_out"}},
    {"M::V", {"::M::V *", "::M::V *", "::M::V *&", "::M::V_out"}},
    {"M::AV", {"::M::AV *", "::M::AV *", "::M::AV *&", "::M::AV_out"}},
    {"M::Ev", {"::M::Ev *", "::M::Ev *", "::M::Ev *&", "::M::Ev_out"}},
    {"M::AEv", {"::M::AEv *", "::M::AEv *", "::M::AEv *&",
                "::M::AEv_out"}},
    {"M::C", {"::M::C_ptr", "::M::C_ptr", "::M::C_ptr &", "::M::C_out"}},
    {"M::H", {"::M::H_ptr", "::M::H_ptr", "::M::H_ptr &", "::M::H_out"}},
    {"M::I::Inner", {"::M::I::Inner", "const ::M::I::Inner &",
                     "::M::I::Inner &", "::M::I::Inner_out"}},
    // Typedef names print as the type they alias, under its first name.
    {"M::LongAlias", {"::CORBA::Long", "::CORBA::Long", "::CORBA::Long &",
                      "::CORBA::Long_out"}},
    {"M::BStr", {"char *", "const char *", "char *&",
                 "::CORBA::String_out"}},
    {"M::OtherSeq", {"::M::LongSeq *", "const ::M::LongSeq &",
                     "::M::LongSeq &", "::M::LongSeq_out"}},
    {"M::FSAlias", {"::M::FS", "const ::M::FS &", "::M::FS &",
                    "::M::FS_out"}},
    // Identifiers that are C++ keywords, with the forms made from them.
    {"delete::class", {"::_cxx_delete::_cxx_class",
                       "const ::_cxx_delete::_cxx_class &",
                       "::_cxx_delete::_cxx_class &",
                       "::_cxx_delete::_cxx_class_out"}},
    {"delete::new", {"::_cxx_delete::_cxx_new_ptr",
                     "::_cxx_delete::_cxx_new_ptr",
                     "::_cxx_delete::_cxx_new_ptr &",
                     "::_cxx_delete::_cxx_new_out"}},
    {"M::N", {"", "", "", ""}},
  };

  // NullReturnEmitter, KestoCheckReturnEmitter, NullRHSEmitter.
  std::vector<Row> const null_rows = {
    {"boolean", {"return false;", "KESTO_CHECK_RETURN (false);", "= false;"}},
    {"octet", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"char", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"wchar", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"short", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"unsigned short", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"long", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"unsigned long", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"long long", {"return KESTO_CDR_LONGLONG_INITIALIZER;",
                   "KESTO_CHECK_RETURN (KESTO_CDR_LONGLONG_INITIALIZER);",
                   "= KESTO_CDR_LONGLONG_INITIALIZER;"}},
    {"unsigned long long", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"float", {"return 0.0f;", "KESTO_CHECK_RETURN (0.0f);", "= 0.0f;"}},
    {"double", {"return 0.0;", "KESTO_CHECK_RETURN (0.0);", "= 0.0;"}},
    {"long double", {"return 0.0;", "KESTO_CHECK_RETURN (0.0);", "= 0.0;"}},
    {"string", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"wstring", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"Object", {"return ::CORBA::Object::_nil ();",
                "KESTO_CHECK_RETURN (::CORBA::Object::_nil ());",
                "= ::CORBA::Object::_nil ();"}},
    {"ValueBase", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"any", {"return 0;", "KESTO_CHECK_RETURN (0);", ";"}},
    {"M::E", {"::M::E retval;\nreturn retval;",
              "::M::E retval;KESTO_UNUSED_ARG (retval);"
              "KESTO_CHECK_RETURN (retval);",
              ";"}},
    {"M::FS", {"::M::FS retval;\nreturn retval;",
               "::M::FS retval;KESTO_UNUSED_ARG (retval);"
               "KESTO_CHECK_RETURN (retval);",
               ";"}},
    {"M::VS", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"M::FU", {"::M::FU retval;\nreturn retval;",
               "::M::FU retval;KESTO_UNUSED_ARG (retval);"
               "KESTO_CHECK_RETURN (retval);",
               ";"}},
    {"M::VU", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"M::LongSeq", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"M::I", {"return ::M::I::_nil ();",
              "KESTO_CHECK_RETURN (::M::I::_nil ());",
              "= ::M::I::_nil ();"}},
    {"M::LI", {"return ::M::LI::_nil ();",
               "KESTO_CHECK_RETURN (::M::LI::_nil ());",
               "= ::M::LI::_nil ();"}},
    {"M::AI", {"return ::M::AI::_nil ();",
               "KESTO_CHECK_RETURN (::M::AI::_nil ());",
               "= ::M::AI::_nil ();"}},
    {"M::V", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"M::AV", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"M::Ev", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"M::AEv", {"return 0;", "KESTO_CHECK_RETURN (0);", "= 0;"}},
    {"M::C", {"return ::M::C::_nil ();",
              "KESTO_CHECK_RETURN (::M::C::_nil ());",
              "= ::M::C::_nil ();"}},
    {"M::H", {"return ::M::H::_nil ();",
              "KESTO_CHECK_RETURN (::M::H::_nil ());",
              "= ::M::H::_nil ();"}},
    {"M::I::Inner", {"::M::I::Inner retval;\nreturn retval;",
                     "::M::I::Inner retval;KESTO_UNUSED_ARG (retval);"
                     "KESTO_CHECK_RETURN (retval);",
                     ";"}},
    {"M::FSAlias", {"::M::FS retval;\nreturn retval;",
                    "::M::FS retval;KESTO_UNUSED_ARG (retval);"
                    "KESTO_CHECK_RETURN (retval);",
                    ";"}},
    {"delete::class", {"::_cxx_delete::_cxx_class retval;\nreturn retval;",
                       "::_cxx_delete::_cxx_class retval;"
                       "KESTO_UNUSED_ARG (retval);"
                       "KESTO_CHECK_RETURN (retval);",
                       ";"}},
    {"delete::new", {"return ::_cxx_delete::_cxx_new::_nil ();",
                     "KESTO_CHECK_RETURN (::_cxx_delete::_cxx_new::_nil ());",
                     "= ::_cxx_delete::_cxx_new::_nil ();"}},
    {"M::N", {"", "", ""}},
  };

  // ExtractedTypeDeclEmitter and AssignFromExtractedEmitter.
  std::vector<Row> const extraction_rows = {
    {"boolean", {"::CORBA::Boolean _vanto_extract_tmp = false;"
                 "::CORBA::Any::to_boolean _vanto_extract_val "
                 "(_vanto_extract_tmp);",
                 "_vanto_extract_val.ref_"}},
    {"octet", {"::CORBA::Octet _vanto_extract_tmp = 0;"
               "::CORBA::Any::to_octet _vanto_extract_val "
               "(_vanto_extract_tmp);",
               "_vanto_extract_val.ref_"}},
    {"char", {"::CORBA::Char _vanto_extract_tmp = 0;"
              "::CORBA::Any::to_char _vanto_extract_val "
              "(_vanto_extract_tmp);",
              "_vanto_extract_val.ref_"}},
    {"wchar", {"::CORBA::WChar _vanto_extract_tmp = 0;"
               "::CORBA::Any::to_wchar _vanto_extract_val "
               "(_vanto_extract_tmp);",
               "_vanto_extract_val.ref_"}},
    {"short", {"::CORBA::Short _vanto_extract_val = 0;",
               "_vanto_extract_val"}},
    {"unsigned short", {"::CORBA::UShort _vanto_extract_val = 0;",
                        "_vanto_extract_val"}},
    {"long", {"::CORBA::Long _vanto_extract_val = 0;", "_vanto_extract_val"}},
    {"unsigned long", {"::CORBA::ULong _vanto_extract_val = 0;",
                       "_vanto_extract_val"}},
    {"long long", {"::CORBA::LongLong _vanto_extract_val = "
                   "KESTO_CDR_LONGLONG_INITIALIZER;",
                   "_vanto_extract_val"}},
    {"unsigned long long", {"::CORBA::ULongLong _vanto_extract_val = 0;",
                            "_vanto_extract_val"}},
    {"float", {"::CORBA::Float _vanto_extract_val = 0;",
               "_vanto_extract_val"}},
    {"double", {"::CORBA::Double _vanto_extract_val = 0;",
                "_vanto_extract_val"}},
    {"long double", {"::CORBA::LongDouble _vanto_extract_val = 0;",
                     "_vanto_extract_val"}},
    {"string", {"const char * _vanto_extract_val = 0;",
                "_vanto_extract_val"}},
    {"wstring", {"::CORBA::WChar * _vanto_extract_val = 0;",
                 "_vanto_extract_val"}},
    {"Object", {"::CORBA::Object_ptr _vanto_extract_val = "
                "::CORBA::Object::_nil ();",
                "_vanto_extract_val"}},
    {"ValueBase", {"::CORBA::ValueBase * _vanto_extract_val = 0;",
                   "_vanto_extract_val"}},
    {"any", {"::CORBA::Any * _vanto_extract_val = 0;",
             "*_vanto_extract_val"}},
    {"M::E", {"::M::E _vanto_extract_val;", "_vanto_extract_val"}},
    {"M::FS", {"::M::FS * _vanto_extract_val = 0;", "*_vanto_extract_val"}},
    {"M::VS", {"::M::VS * _vanto_extract_val = 0;", "_vanto_extract_val"}},
    {"M::FU", {"::M::FU * _vanto_extract_val = 0;", "*_vanto_extract_val"}},
    {"M::VU", {"::M::VU * _vanto_extract_val = 0;", "_vanto_extract_val"}},
    {"M::LongSeq", {"::M::LongSeq * _vanto_extract_val = 0;",
                    "*_vanto_extract_val"}},
    {"M::V", {"::M::V * _vanto_extract_val = 0;", "_vanto_extract_val"}},
    {"M::Ev", {"::M::Ev * _vanto_extract_val = 0;", "_vanto_extract_val"}},
    {"M::I", {"::M::I_ptr _vanto_extract_val = ::M::I::_nil ();",
              "_vanto_extract_val"}},
    {"M::C", {"::M::C_ptr _vanto_extract_val = ::M::C::_nil ();",
              "_vanto_extract_val"}},
    {"M::H", {"::M::H_ptr _vanto_extract_val = ::M::H::_nil ();",
              "_vanto_extract_val"}},
    {"delete::class", {"::_cxx_delete::_cxx_class * _vanto_extract_val = 0;",
                       "*_vanto_extract_val"}},
    {"delete::new", {"::_cxx_delete::_cxx_new_ptr _vanto_extract_val = "
                     "::_cxx_delete::_cxx_new::_nil ();",
                     "_vanto_extract_val"}},
    {"M::N", {"", ""}},
  };

  // An interface with one operation per row, each taking the row's type
  // in every direction and returning it, after the declarations; and one
  // void operation.
  std::string
  probe_source (std::vector<Row> const& rows)
  {
    std::ostringstream os;
    // Module M is opened a second time after the declarations, so the types in the rows are
    // already known, and the operations are found under ::M::Probe.
    os << declarations << "module M { interface Probe {\n"
       << "void none ();\n";
    // Row 6 of signature_rows, for example, becomes "long op6 (in long a, inout long b, out long
    // c);". The index in the name is what the tests use to get from a row to its operation.
    for (std::size_t i (0); i < rows.size (); ++i)
      os << rows[i].type << " op" << i << " (in " << rows[i].type
         << " a, inout " << rows[i].type << " b, out " << rows[i].type
         << " c);\n";
    os << "}; };\n";
    return os.str ();
  }

  // What emitter E writes for an edge, wired behind edge traverser T as a
  // generator wires it.
  template <typename E, typename T, typename Edge>
  std::string
  through (Edge& e)
  {
    // Stream, emitter and traverser are new on each call, so no text or state carries over from
    // one row to the next.
    std::ostringstream os;
    E emitter (os);
    T traverser;
    // The emitter has to be attached before the traversal: the traverser follows the edge and
    // passes the node at its end to the emitter, which then writes to os.
    traverser.node_traverser (emitter);
    traverser.traverse (e);
    return os.str ();
  }

  // The edge from parameter i of an operation to its type. In the probe operations 0 is the in, 1
  // the inout and 2 the out parameter. The index is not checked, so it must be below the number of
  // parameters.
  SG::Belongs&
  parameter (SG::Operation& op, std::size_t i)
  {
    return (*(op.receives_begin () + i))->parameter ().belongs ();
  }
}

TEST (TypeNames, SignatureTextsOfEveryKind)
{
  // All rows are compiled together, so a row with invalid IDL shows up in the error check of
  // Compiled and not at that row below.
  Compiled c (probe_source (signature_rows));

  // Void cannot be the type of a parameter and so has no row; this operation covers it as a return
  // type.
  SG::Operation& none (c.node<SG::Operation> ("::M::Probe::none"));
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_EQ ("void",
             (through<ReturnTypeNameEmitter, TR::Returns> (none.returns ())));

  for (std::size_t i (0); i < signature_rows.size (); ++i)
  {
    Row const& r (signature_rows[i]);
    SG::Operation& op (c.node<SG::Operation> (
      "::M::Probe::op" + std::to_string (i)));

    // Only the return form depends on the size flag. M::FS has a fixed size and is returned by
    // value, "::M::FS", while M::VS holds a string and is returned by pointer, "::M::VS *". Their
    // in, inout and out forms are built alike.
    EXPECT_EQ (r.text[0],
               (through<ReturnTypeNameEmitter, TR::Returns> (op.returns ())))
      << r.type;
    // Structs, unions, sequences and any are passed in by const reference. Basic types, enums and
    // object references go by value, in the same form as they are returned, and a string gains a
    // const.
    EXPECT_EQ (r.text[1],
               (through<INArgTypeNameEmitter, TR::Belongs> (parameter (op, 0))))
      << r.type;
    EXPECT_EQ (r.text[2], (through<INOUTArgTypeNameEmitter, TR::Belongs> (
                             parameter (op, 1))))
      << r.type;
    EXPECT_EQ (r.text[3],
               (through<OUTArgTypeNameEmitter, TR::Belongs> (parameter (op, 2))))
      << r.type;
  }
}

TEST (TypeNames, NullValueTextsOfEveryKind)
{
  Compiled c (probe_source (null_rows));

  SG::Returns& none (c.node<SG::Operation> ("::M::Probe::none").returns ());
  EXPECT_EQ ("", (through<NullReturnEmitter, TR::Returns> (none)));
  // A void operation has no value to return or to assign, yet the check still has to be written,
  // in the form of the macro that takes no value.
  EXPECT_EQ ("KESTO_CHECK;",
             (through<KestoCheckReturnEmitter, TR::Returns> (none)));
  EXPECT_EQ ("", (through<NullRHSEmitter, TR::Returns> (none)));

  for (std::size_t i (0); i < null_rows.size (); ++i)
  {
    Row const& r (null_rows[i]);
    // These emitters are run on the return edge only; the parameters of the operations are
    // compiled but play no part here.
    SG::Returns& ret (c.node<SG::Operation> (
      "::M::Probe::op" + std::to_string (i)).returns ());

    // The text takes one of three shapes: a constant such as 0 or false, a call of _nil () for
    // object references, or a local retval for enums and for structs and unions of fixed size,
    // which are returned by value and have no null constant. M::VS is returned by pointer, so it
    // gets "return 0;".
    EXPECT_EQ (r.text[0], (through<NullReturnEmitter, TR::Returns> (ret)))
      << r.type;
    // The choice of value is the same as for the plain return, but the retval form has no line
    // break and adds KESTO_UNUSED_ARG.
    EXPECT_EQ (r.text[1],
               (through<KestoCheckReturnEmitter, TR::Returns> (ret)))
      << r.type;
    // This text finishes a declaration. Where there is no null constant it is just ";", which
    // leaves the variable without an initializer. The type any belongs to this group too, although
    // its return form is "return 0;".
    EXPECT_EQ (r.text[2], (through<NullRHSEmitter, TR::Returns> (ret)))
      << r.type;
  }
}

TEST (TypeNames, ExtractionTextsOfEveryKind)
{
  Compiled c (probe_source (extraction_rows));

  SG::Returns& none (c.node<SG::Operation> ("::M::Probe::none").returns ());
  // A void result gives nothing to extract, so neither the declaration nor the argument is
  // written.
  EXPECT_EQ ("", (through<ExtractedTypeDeclEmitter, TR::Returns> (none)));
  EXPECT_EQ ("", (through<AssignFromExtractedEmitter, TR::Returns> (none)));

  for (std::size_t i (0); i < extraction_rows.size (); ++i)
  {
    Row const& r (extraction_rows[i]);
    // Here the type is reached through the in parameter, and so through a Belongs edge; the void
    // case above has no parameter and has to use the return edge.
    SG::Belongs& in (parameter (
      c.node<SG::Operation> ("::M::Probe::op" + std::to_string (i)), 0));

    // For boolean, octet, char and wchar the text declares two variables: a temporary, and an
    // Any::to_ wrapper constructed from it. The temporary must come first because the wrapper's
    // constructor names it. Other types get the single variable _vanto_extract_val.
    EXPECT_EQ (r.text[0],
               (through<ExtractedTypeDeclEmitter, TR::Belongs> (in)))
      << r.type;
    // The argument has to fit the declaration checked above: a wrapper is read through its ref_
    // member, and the pointer declared for M::FS is dereferenced, while a short is named as it is.
    EXPECT_EQ (r.text[1],
               (through<AssignFromExtractedEmitter, TR::Belongs> (in)))
      << r.type;
  }
}

// Kinds that are no type an operation can use still reach no emitter's
// text, and the base writes nothing at all.
TEST (TypeNames, NothingForOtherNodeKinds)
{
  Kinds k;

  // An exception, a home executor and a module. No operation can have them as a type, so they have
  // no table row and are looked up directly.
  for (char const* name : {"M::X", "Comp::HE", "M"})
  {
    SG::Node& n (k[name]);
    EXPECT_EQ ("", emit<ReturnTypeNameEmitter> (n)) << name;
    EXPECT_EQ ("", emit<INArgTypeNameEmitter> (n)) << name;
    EXPECT_EQ ("", emit<KestoCheckReturnEmitter> (n)) << name;
    EXPECT_EQ ("", emit<NullRHSEmitter> (n)) << name;
  }

  // Going through the signature types shows that the base stays silent even for the kinds its
  // derived emitters do write.
  for (Row const& r : signature_rows)
    EXPECT_EQ ("", emit<TypeNameEmitter> (k[r.type])) << r.type;
}

// A struct or union without its flag: the readers of the flag raise the
// context's NotFound before writing anything; the others do not read it.
TEST (TypeNames, StructWithoutFlagFailsBeforeWriting)
{
  // The nodes are defined by hand and SizeTypeCalculator is not run on them, so the flag is
  // missing.
  Graph g;
  SG::Module& m (g.define<SG::Module> (*g.root, "M"));
  SG::Struct& s (g.define<SG::Struct> (m, "S"));
  SG::Union& u (g.define<SG::Union> (m, "U"));

  typedef Norvane::CompilerElements::Context::NotFound NotFound;

  // The casts give both list elements one type; from a Struct pointer and a Union pointer the loop
  // could not deduce an element type.
  for (SG::Node* n : {static_cast<SG::Node*> (&s), static_cast<SG::Node*> (&u)})
  {
    std::ostringstream os;

    ReturnTypeNameEmitter r (os);
    // The node is known only as a Node here, so the call goes through the dispatcher base, whose
    // traverse accepts it and finds the handler for its actual kind.
    EXPECT_THROW (static_cast<TR::NodeDispatcherBase&> (r).traverse (*n),
                  NotFound);
    NullReturnEmitter nr (os);
    EXPECT_THROW (static_cast<TR::NodeDispatcherBase&> (nr).traverse (*n),
                  NotFound);
    KestoCheckReturnEmitter kc (os);
    EXPECT_THROW (static_cast<TR::NodeDispatcherBase&> (kc).traverse (*n),
                  NotFound);
    NullRHSEmitter rhs (os);
    EXPECT_THROW (static_cast<TR::NodeDispatcherBase&> (rhs).traverse (*n),
                  NotFound);
    AssignFromExtractedEmitter a (os);
    EXPECT_THROW (static_cast<TR::NodeDispatcherBase&> (a).traverse (*n),
                  NotFound);
    // The five emitters share one stream, so this single check covers them all: a name written
    // before the flag was read, such as "::M::S", would be left in it.
    EXPECT_EQ ("", os.str ());
  }

  // These three forms are the same for fixed and variable size, so they work on the very nodes
  // that made the others throw.
  EXPECT_EQ ("const ::M::S &", emit<INArgTypeNameEmitter> (s));
  EXPECT_EQ ("::M::U &", emit<INOUTArgTypeNameEmitter> (u));
  EXPECT_EQ ("::M::S_out", emit<OUTArgTypeNameEmitter> (s));
}

TEST (TypeNames, TwoEmittersOnOneStreamWriteInEdgeOrder)
{
  Compiled c (probe_source (signature_rows));

  std::size_t string_row (0);
  // The std::string is needed because comparing two char pointers would compare addresses. The
  // search has no bound, so signature_rows must contain a "string" row; it is row 13 now, which
  // selects op13.
  while (std::string (signature_rows[string_row].type) != "string")
    ++string_row;

  SG::Operation& op (c.node<SG::Operation> (
    "::M::Probe::op" + std::to_string (string_row)));

  std::ostringstream os;
  // Both emitters hold the same stream but hang behind different edge traversers, so the order of
  // the traverse calls below alone decides the order of the text.
  ReturnTypeNameEmitter re (os);
  INArgTypeNameEmitter ie (os);
  TR::Returns returns;
  TR::Belongs belongs;
  returns.node_traverser (re);
  belongs.node_traverser (ie);

  returns.traverse (op.returns ());
  belongs.traverse (parameter (op, 0));
  // A traverser that has been used already must write its text once more, unchanged by the
  // traversal in between.
  returns.traverse (op.returns ());

  // The three pieces are "char *", "const char *" and "char *", with no separator added between
  // them.
  EXPECT_EQ ("char *const char *char *", os.str ());
}

namespace
{
  // A component with one read-write attribute per type, a readonly one
  // among them.
  struct Attributes : Compiled
  {
    Attributes (std::vector<std::string> const& types)
        : Compiled (source (types))
    {
    }

    // Static because it runs while the Compiled base is being initialized, before this object's
    // own part exists.
    static std::string
    source (std::vector<std::string> const& types)
    {
      std::ostringstream os;
      os << declarations << "module M { component A {\n";
      // The types "short" and "any" become "attribute short a0;" and "attribute any a1;". The
      // number is the position in the vector, and block finds the attribute by it.
      for (std::size_t i (0); i < types.size (); ++i)
        os << "attribute " << types[i] << " a" << i << ";\n";
      os << "}; };\n";
      return os.str ();
    }

    // The block the servant source generator writes for attribute i,
    // wired as that generator wires it.
    std::string
    block (std::size_t i)
    {
      // The lookup asks for a ReadWriteAttribute, so an attribute node of a different kind ends in
      // std::bad_cast.
      SG::ReadWriteAttribute& a (node<SG::ReadWriteAttribute> (
        "::M::A::a" + std::to_string (i)));

      std::ostringstream os;
      TR::Belongs belongs;
      // The emitter is bound to one attribute, whose name goes into the block, so each attribute
      // needs an emitter of its own.
      SetAttributeDelegationEmitter e (os, a);
      belongs.node_traverser (e);
      // The emitter takes part at both ends: it is asked to walk the attribute's type edge with
      // the given traverser, and that traverser leads back to it as the handler of the type node.
      e.belongs (a, belongs);
      return os.str ();
    }
  };

  // The block expected for a type that can be set: compare the name, declare, extract, call the
  // setter, continue. The only line break is the one after the condition. decl brings its own
  // semicolons, while arg is a bare expression placed in the call.
  std::string
  delegation (std::string const& name, std::string const& decl,
              std::string const& arg)
  {
    return "if (KESTO_OS::strcmp (descr_name, \"" + name + "\") == 0)\n"
           "{" + decl + "descr_value >>= _vanto_extract_val;this->" + name +
           " (" + arg + ");continue;}";
  }

  // The block expected for a kind that cannot be set: it reports the error and continues, without
  // extracting a value or calling a setter. kind is the word used in the message, such as
  // "struct".
  std::string
  error (std::string const& name, std::string const& kind)
  {
    // A single \n breaks the generated source, while \\n puts a backslash and an n into it, so
    // that the line break belongs to the message the generated code prints.
    return "if (KESTO_OS::strcmp (descr_name, \"" + name + "\") == 0)\n"
           "{KESTO_ERROR ((\n"
           "    LM_ERROR,\n"
           "    \"Component attributes of " + kind + " \"\n"
           "    \"IDL type are not yet supported by VANTO\\n\"\n"
           "  ));continue;}";
  }
}

TEST (SetAttribute, DelegationForTheSupportedKinds)
{
  // The order matters: the first three entries are compared with texts written out below, and the
  // loop takes over at index 3.
  std::vector<std::string> const types = {
    "boolean", "string", "long long", "octet", "char", "wchar", "short",
    "unsigned short", "long", "unsigned long", "unsigned long long",
    "float", "double", "long double", "M::LongAlias", "M::BStr"};
  Attributes c (types);

  // These three show the different shapes without relying on extraction_rows: a wrapper with its
  // temporary, a plain pointer, and an initializer macro.
  EXPECT_EQ (delegation ("a0",
                         "::CORBA::Boolean _vanto_extract_tmp = false;"
                         "::CORBA::Any::to_boolean _vanto_extract_val "
                         "(_vanto_extract_tmp);",
                         "_vanto_extract_val.ref_"),
             c.block (0));

  EXPECT_EQ (delegation ("a1", "const char * _vanto_extract_val = 0;",
                         "_vanto_extract_val"),
             c.block (1));

  EXPECT_EQ (delegation ("a2",
                         "::CORBA::LongLong _vanto_extract_val = "
                         "KESTO_CDR_LONGLONG_INITIALIZER;",
                         "_vanto_extract_val"),
             c.block (2));

  // The others: the declaration and argument of the extraction table
  // inside the same frame; typedefs as the type they name.
  for (std::size_t i (3); i < types.size (); ++i)
  {
    // extraction_rows has no entries for these typedefs, so attribute 14 is checked against the
    // row for long and attribute 15 against the row for string.
    std::string t (types[i] == "M::LongAlias" ? "long"
                   : types[i] == "M::BStr"    ? "string"
                                              : types[i]);
    // If no row matches, both stay empty and the comparison below fails, so a type without a row
    // is not passed over silently.
    std::string decl, arg;
    for (Row const& r : extraction_rows)
      if (t == r.type) decl = r.text[0], arg = r.text[1];

    EXPECT_EQ (delegation ("a" + std::to_string (i), decl, arg),
               c.block (i)) << types[i];
  }
}

TEST (SetAttribute, ErrorFormForTheOtherKinds)
{
  // The second column is the word in the message. It names the category only, so M::FS and M::VS
  // share "struct", and the local interface M::LI is reported like M::I.
  struct { char const* type; char const* kind; } const cases[] = {
    {"wstring", "wstring"},
    {"Object", "CORBA::Object"},
    {"ValueBase", "CORBA::ValueBase"},
    {"any", "CORBA::Any"},
    {"M::E", "enum"},
    {"M::FS", "struct"},
    {"M::VS", "struct"},
    {"M::VU", "union"},
    {"M::LongSeq", "sequence"},
    {"M::I", "interface"},
    {"M::LI", "interface"},
    {"M::V", "valuetype"},
    {"M::Ev", "eventtype"},
    {"M::C", "component"},
    {"M::H", "home"},
  };

  std::vector<std::string> types;
  // Keeps the order of cases, because below the index i selects both the attribute and its
  // expected kind.
  for (auto const& c : cases) types.push_back (c.type);
  Attributes c (types);

  for (std::size_t i (0); i < types.size (); ++i)
    EXPECT_EQ (error ("a" + std::to_string (i), cases[i].kind), c.block (i))
      << types[i];
}

TEST (SetAttribute, NothingForTypesOutsideTheFamily)
{
  Attributes c ({"M::N"});

  // Not even the comparison of the name may be written, so the opening of the block has to wait
  // until the type has been recognized.
  EXPECT_EQ ("", c.block (0));
}

// The configuration names the attribute as the input does; the setter is
// the C++ member function.
TEST (SetAttribute, KeywordAttributeIsSetThroughItsCxxName)
{
  Compiled c (std::string (declarations) +
              "module M { component K { attribute long new; }; };\n");
  // The graph keeps the IDL spelling, so the attribute is looked up as new and not as _cxx_new.
  SG::ReadWriteAttribute& a (c.node<SG::ReadWriteAttribute> ("::M::K::new"));

  std::ostringstream os;
  TR::Belongs belongs;
  SetAttributeDelegationEmitter e (os, a);
  belongs.node_traverser (e);
  e.belongs (a, belongs);

  // The same name appears in two spellings: "new" in the string compared at run time, and _cxx_new
  // in the call, since new cannot name a member function. The delegation helper puts one name in
  // both places, so the text is written out here.
  EXPECT_EQ ("if (KESTO_OS::strcmp (descr_name, \"new\") == 0)\n"
             "{::CORBA::Long _vanto_extract_val = 0;"
             "descr_value >>= _vanto_extract_val;"
             "this->_cxx_new (_vanto_extract_val);continue;}",
             os.str ());
}

// The error form never asks for the size flag, so a struct the pass has
// not marked still gets it.
TEST (SetAttribute, StructWithoutFlagStillGetsTheErrorForm)
{
  // Built by hand, so the size pass does not run and any attempt to read the flag would throw
  // NotFound.
  Graph g;
  SG::Struct& s (g.define<SG::Struct> (*g.root, "S"));
  SG3::Component& c (g.define<SG3::Component> (*g.root, "C"));
  SG::ReadWriteAttribute& a (g.member_of<SG::ReadWriteAttribute> (c, "a", s));

  std::ostringstream os;
  TR::Belongs belongs;
  SetAttributeDelegationEmitter e (os, a);
  belongs.node_traverser (e);
  // Traverses the type edge directly instead of starting at e.belongs; the whole block is still
  // written when the emitter reaches the struct.
  belongs.traverse (a.belongs ());
  EXPECT_EQ (error ("a", "struct"), os.str ());
}

TEST (SetAttribute, TwoAttributesWriteTwoBlocksBackToBack)
{
  Attributes c ({"short", "any"});

  std::ostringstream os;
  for (char const* name : {"::M::A::a0", "::M::A::a1"})
  {
    SG::ReadWriteAttribute& a (c.node<SG::ReadWriteAttribute> (name));
    // Traverser and emitter are new for each attribute; the stream is all that the two rounds
    // share.
    TR::Belongs belongs;
    SetAttributeDelegationEmitter e (os, a);
    belongs.node_traverser (e);
    e.belongs (a, belongs);
  }

  // The second block starts directly after the closing brace of the first, with no line break
  // between them, and the error form follows the delegation undisturbed.
  EXPECT_EQ (delegation ("a0", "::CORBA::Short _vanto_extract_val = 0;",
                         "_vanto_extract_val") +
             error ("a1", "CORBA::Any"),
             os.str ());
}
