/*
 * Builds small semantic graphs by hand and checks how names are resolved in them and which
 * declarations are refused as member types, bases or supported interfaces. The fixture keeps one
 * context, and both probe classes are built on it, so a test that moves ctx.scope changes what the
 * next check sees. Probe opens the protected checks for direct calls, while MemberProbe runs two
 * of them inside nested handlers and turns failures into error lines on std::cerr. The checks
 * report a refusal by throwing, and many tests compare the full name carried by the exception as
 * well as its type.
 */
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "CaptureStream.hpp"
#include "HandBuiltGraph.hpp"

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace Impl = Norvane::IDL2::SemanticAction::Impl;

typedef Impl::Base Base;

namespace
{
  // The protected checks, opened up for the tests.
  class Probe : public Base
  {
  public:
    explicit
    Probe (Impl::Context& c)
        : Base (c)
    {
    }

    using Base::resolve;
    using Base::check_inheritance;
    using Base::check_support;
    using Base::check_acyclic;
    using Base::check_member_type;
  };

  // A member type resolved the way every resolving action does it, with
  // the two nested handlers and this action's lines.
  class MemberProbe : public Base
  {
  public:
    explicit
    MemberProbe (Impl::Context& c)
        : Base (c)
    {
    }

    // Returns the resolved node, or 0 once one of the three outer handlers has printed its
    // message. An exception that is none of these three, NotUnique for example, leaves the method
    // unhandled.
    SG::Type*
    type (std::string const& written)
    {
      // Both names are declared outside the try blocks because the outer handlers print them.
      SG::Name name (written);
      SG::ScopedName from (ctx.scope->scoped_name ());

      try
      {
        try
        {
          // The complete flag refuses a type that is only forward-declared. check_member_type then
          // adds the test that depends on ctx.scope: a struct whose body is still open there is
          // refused although it is defined.
          SG::Type& t (resolve<SG::Type> (from, name, Flags::complete));
          check_member_type (t);
          return &t;
        }
        catch (Resolve const&)
        {
          // Printed for any failure derived from Resolve, and before the detail, because this
          // inner handler runs first. That fixes the order of the two messages.
          std::cerr << "error: invalid member declaration" << std::endl;
          // The bare throw passes on the original object with its real type. Throwing a copy as
          // Resolve would lose that type, and none of the outer handlers would match.
          throw;
        }
      }
      catch (NotFound const&)
      {
        // Prints the name as it was written and the scope the search began in. The root scope
        // prints as an empty string, hence '' in the expected lines.
        std::cerr << "no type with name '" << name
                  << "' visible from scope '" << from << "'" << std::endl;
      }
      catch (WrongType const&)
      {
        std::cerr << "declaration with name '" << name
                  << "' visible from scope '" << from
                  << "' is not a type declaration" << std::endl;
        std::cerr << "using non-type as a member type is illegal"
                  << std::endl;
      }
      catch (NotComplete const& e)
      {
        // Uses the name carried by the exception, not the written one. A member written as SAlias
        // is therefore reported as '::S', the struct behind the typedef.
        std::cerr << "type '" << e.name () << "' is not complete"
                  << std::endl;
      }

      return 0;
    }
  };

  // The context comes from the base class, which is constructed before the probe member that takes
  // it.
  class Resolution : public HandBuiltGraph
  {
  protected:
    Resolution ()
        : probe (ctx)
    {
    }

    // Lets tests give scope and name as plain strings, with "" for the root scope. With the
    // default flags, kind and existence still count, but a forward-declared type is accepted.
    template <typename T>
    T&
    resolve (char const* from, char const* name,
             Base::Flags::Value flags = Base::Flags::none)
    {
      return probe.resolve<T> (SG::ScopedName (from), SG::Name (name), flags);
    }

    // Turns the name held by any of the exceptions into a string, so that it can be compared with
    // a literal.
    template <typename E>
    std::string
    carried (E const& e)
    {
      return e.name ().str ();
    }

    Probe probe;
  };
}

TEST_F (Resolution, KindDefinedAndComplete)
{
  SG::Module& m (define<SG::Module> (*root, "M"));
  // A and F are only mentioned while S is defined. The checks below depend on this difference.
  SG::Interface& a (mention<SG::UnconstrainedInterface> (m, "A"));
  SG::Struct& f (mention<SG::Struct> (m, "F"));
  SG::Struct& s (define<SG::Struct> (m, "S"));

  // Addresses are compared, so the result must be the very node and not merely one of the same
  // name.
  EXPECT_EQ (&s, &resolve<SG::Type> ("::M", "S", Base::Flags::complete));
  EXPECT_EQ (&f, &resolve<SG::Type> ("::M", "F"));
  EXPECT_EQ (&a, &resolve<SG::Interface> ("::M", "A"));
  // A forward-declared interface passes the complete flag, unlike the forward-declared struct F
  // further down.
  EXPECT_EQ (&a, &resolve<SG::Type> ("", "M::A", Base::Flags::complete));

  // A try block is used instead of EXPECT_THROW so that the carried name can be read. ADD_FAILURE
  // is reached only if the call returns.
  try
  {
    resolve<SG::Type> ("", "M");
    ADD_FAILURE () << "a module is no type";
  }
  catch (Base::WrongType const& e)
  {
    EXPECT_EQ ("::M", carried (e));
  }

  try
  {
    resolve<SG::Interface> ("::M", "A", Base::Flags::defined);
    ADD_FAILURE () << "A is only forward-declared";
  }
  catch (Base::NotDefined const& e)
  {
    EXPECT_EQ ("::M::A", carried (e));
  }

  try
  {
    resolve<SG::Type> ("::M", "F", Base::Flags::complete);
    ADD_FAILURE () << "F is incomplete";
  }
  catch (Base::NotComplete const& e)
  {
    EXPECT_EQ ("::M::F", carried (e));
  }

  // Kind first, then definedness, then completeness.
  EXPECT_THROW (resolve<SG::Exception> ("::M", "F", Base::Flags::defined),
                Base::WrongType);
  // F is neither defined nor complete, so asking for both shows which is tested first. The cast is
  // needed because joining two enumerators with | gives an integer.
  EXPECT_THROW (
    resolve<SG::Type> ("::M", "F",
                       Base::Flags::Value (Base::Flags::complete |
                                           Base::Flags::defined)),
    Base::NotDefined);

  EXPECT_THROW (resolve<SG::Type> ("::M", "Nothing"), Base::NotFound);

  // A built-in type by its absolute name, from inside a struct.
  EXPECT_TRUE (dynamic_cast<SG::Void*> (
                 &resolve<SG::Type> ("::M::S", "::void")) != 0);
}

// Two declarations for one name: no handler for Resolve receives it.
TEST_F (Resolution, NotUniquePassesResolveHandlers)
{
  define<SG::Module> (*root, "M");
  define<SG::Module> (*root, "M");

  bool as_resolve (false), as_not_unique (false);

  // If NotUnique derived from Resolve, the inner handler would catch it and the outer one would
  // never run. The two flags record which handler was entered.
  try
  {
    try
    {
      resolve<SG::Type> ("", "M");
    }
    catch (Base::Resolve const&)
    {
      as_resolve = true;
    }
  }
  catch (Base::NotUnique const&)
  {
    as_not_unique = true;
  }

  EXPECT_FALSE (as_resolve);
  EXPECT_TRUE (as_not_unique);
}

// The error lines of a member declaration, as users see them.
TEST_F (Resolution, ErrorLinesOfAMemberType)
{
  SG::Module& m (define<SG::Module> (*root, "M"));
  SG::Struct& s (define<SG::Struct> (*root, "S"));
  SG::Struct& f (mention<SG::Struct> (m, "F"));
  SG::Struct& ok (define<SG::Struct> (*root, "Ok"));
  alias (*root, s, "SAlias");

  // The sequence is a node of its own, tied to S by a Specialized edge and then given the name
  // SSeq in the root.
  SG::UnboundedSequence& seq (unit.new_node<SG::UnboundedSequence> ());
  unit.new_edge<SG::Specialized> (seq, s);
  define_again (*root, seq, "SSeq");

  SG::Union& u (define<SG::Union> (m, "U"));
  alias (u, u, "Self");
  (void) f;

  // Empty lines mean that the declaration must be accepted silently. A type of 0 means that no
  // particular node is expected.
  struct Case
  {
    Scope* scope;
    char const* written;
    char const* lines;
    SG::Type* type;
  };

  Case const cases[] = {
    {&s, "Nothing",
     "error: invalid member declaration\n"
     "no type with name 'Nothing' visible from scope '::S'\n", 0},
    {root, "Nothing",
     "error: invalid member declaration\n"
     "no type with name 'Nothing' visible from scope ''\n", 0},
    {&s, "M",
     "error: invalid member declaration\n"
     "declaration with name 'M' visible from scope '::S' is not a type "
     "declaration\n"
     "using non-type as a member type is illegal\n", 0},
    {&s, "M::F",
     "error: invalid member declaration\n"
     "type '::M::F' is not complete\n", 0},
    // The struct whose body is open, directly or through a typedef.
    {&s, "S",
     "error: invalid member declaration\n"
     "type '::S' is not complete\n", 0},
    {&s, "SAlias",
     "error: invalid member declaration\n"
     "type '::S' is not complete\n", 0},
    {&u, "Self",
     "error: invalid member declaration\n"
     "type '::M::U' is not complete\n", 0},
    // A sequence of it is another, complete node.
    {&s, "SSeq", "", &seq},
    {&s, "Ok", "", &ok},
    {&ok, "S", "", &s},
    {&s, "long double", "", 0},
  };

  MemberProbe member (ctx);

  for (Case const& c : cases)
  {
    SCOPED_TRACE (c.written);

    // Stands for the place where the member is written. With the scope at s the name S is refused,
    // with the scope at ok the same name is accepted.
    ctx.scope = c.scope;

    CaptureStream err (std::cerr);
    SG::Type* t (member.type (c.written));

    EXPECT_EQ (c.lines, err.text ());

    // The "long double" case has neither lines nor a node to compare, so it checks only that
    // nothing is printed.
    if (c.type != 0)
    {
      EXPECT_EQ (c.type, t);
    }

    if (*c.lines != '\0')
    {
      EXPECT_EQ (0, t);
    }
  }
}

// An open struct that encloses the current scope is still open.
TEST_F (Resolution, EnclosingOpenBodyIsIncomplete)
{
  SG::Struct& outer (define<SG::Struct> (*root, "Outer"));
  SG::Struct& inner (define<SG::Struct> (outer, "Inner"));

  // Inner lies inside Outer, so both bodies count as open here.
  ctx.scope = &inner;

  try
  {
    probe.check_member_type (outer);
    ADD_FAILURE () << "Outer's body is open";
  }
  catch (Base::NotComplete const& e)
  {
    EXPECT_EQ ("::Outer", carried (e));
  }

  // The same node passes once the scope is back at the root. Openness follows from the current
  // scope and is not a property of the struct.
  ctx.scope = root;
  EXPECT_NO_THROW (probe.check_member_type (outer));
}

// A repeat is the very same node, not one of the same name.
TEST_F (Resolution, RepeatedBaseOrSupportedInterface)
{
  SG::Interface& a (define<SG::UnconstrainedInterface> (*root, "A"));
  SG::Interface& b (define<SG::UnconstrainedInterface> (*root, "B"));
  // Has the name A as well, but is a different node in an included file.
  SG::Interface& other_a (
    define<SG::UnconstrainedInterface> (include ("a.idl"), "A"));
  SG::Interface& d (define<SG::UnconstrainedInterface> (*root, "D"));

  // D has no bases yet, so the range is empty and nothing can be repeated.
  EXPECT_NO_THROW (
    probe.check_inheritance (d.inherits_begin (), d.inherits_end (), a));

  inherit (d, a);
  inherit (d, b);

  try
  {
    probe.check_inheritance (d.inherits_begin (), d.inherits_end (), a);
    ADD_FAILURE () << "A is already a base";
  }
  catch (Base::AlreadyInherited const& e)
  {
    EXPECT_EQ ("::A", carried (e));
  }

  // B was added second, so the check has to look past the first base.
  EXPECT_THROW (
    probe.check_inheritance (d.inherits_begin (), d.inherits_end (), b),
    Base::AlreadyInherited);
  // Would throw if bases were compared by name.
  EXPECT_NO_THROW (
    probe.check_inheritance (d.inherits_begin (), d.inherits_end (), other_a));

  SG::ValueType& v (define<SG::ConcreteValueType> (*root, "V"));

  EXPECT_NO_THROW (
    probe.check_support (v.supports_begin (), v.supports_end (), a));

  support (v, a);

  EXPECT_THROW (
    probe.check_support (v.supports_begin (), v.supports_end (), a),
    Base::AlreadySupported);
  EXPECT_NO_THROW (
    probe.check_support (v.supports_begin (), v.supports_end (), other_a));
}

// A base that is the declaration or already reaches it would close a
// cycle of bases.
TEST_F (Resolution, SelfOrCyclicBase)
{
  SG::Interface& a (define<SG::UnconstrainedInterface> (*root, "A"));
  SG::Interface& b (define<SG::UnconstrainedInterface> (*root, "B"));
  SG::Interface& c (define<SG::UnconstrainedInterface> (*root, "C"));
  SG::Interface& d (define<SG::UnconstrainedInterface> (*root, "D"));

  // The first argument is the inheriting declaration and the second the proposed base.
  try
  {
    probe.check_acyclic (a, a);
    ADD_FAILURE () << "A may not inherit itself";
  }
  catch (Base::WrongType const& e)
  {
    EXPECT_EQ ("::A", carried (e));
  }

  // Diamond: D : B, C; B : A; C : A.
  inherit (b, a);
  // Gives D a second path to A, so the walk meets A twice.
  inherit (c, a);
  inherit (d, b);
  inherit (d, c);

  try
  {
    probe.check_acyclic (a, d);
    ADD_FAILURE () << "D reaches A";
  }
  catch (Base::WrongType const& e)
  {
    // The exception names the proposed base D, not the declaration A that it reaches.
    EXPECT_EQ ("::D", carried (e));
  }

  EXPECT_THROW (probe.check_acyclic (b, d), Base::WrongType);

  SG::Interface& e (define<SG::UnconstrainedInterface> (*root, "E"));
  EXPECT_NO_THROW (probe.check_acyclic (e, d));
  // D already reaches A, but A does not reach D, so no cycle arises. Refusing a repeated direct
  // base is the task of check_inheritance.
  EXPECT_NO_THROW (probe.check_acyclic (d, a));

  // A value type supporting an interface reaches no value type.
  SG::ValueType& v (define<SG::ConcreteValueType> (*root, "V"));
  SG::ValueType& w (define<SG::ConcreteValueType> (*root, "W"));
  support (v, d);
  inherit (w, v);

  EXPECT_NO_THROW (probe.check_acyclic (v, d));
  // W inherits V, so V inheriting W would close a cycle.
  EXPECT_THROW (probe.check_acyclic (v, w), Base::WrongType);
}

// A long chain of bases is walked without recursion.
TEST_F (Resolution, LongChainOfBases)
{
  // Deep enough that a walk using one call frame per base would risk exhausting the stack.
  std::size_t const length (100000);

  SG::Interface* first (&define<SG::UnconstrainedInterface> (*root, "I"));
  SG::Interface* last (first);

  for (std::size_t i (1); i < length; ++i)
  {
    SG::Interface& next (define<SG::UnconstrainedInterface> (*root, "I"));
    inherit (next, *last);
    last = &next;
  }

  SG::Interface& fresh (define<SG::UnconstrainedInterface> (*root, "J"));

  // The match lies at the far end of the chain, 99999 links away from last.
  EXPECT_THROW (probe.check_acyclic (*first, *last), Base::WrongType);
  // J is not in the chain, so the walk must reach its end and stop without a match.
  EXPECT_NO_THROW (probe.check_acyclic (fresh, *last));
}
