/*
 * Checks how the base class of the semantic actions tells components, homes and event types apart
 * when it resolves a name, and how it refuses inheritance cycles among them. The declarations are
 * built straight into the root scope and then looked up through Probe, which works on the same
 * context, so nothing is parsed. A wrong kind and a cycle both show as WrongType, while a
 * declaration that was only mentioned shows as NotDefined when a definition is asked for.
 */
#include <gtest/gtest.h>

#include "HandBuiltGraph.hpp"

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace SG3 = Norvane::IDL3::SemanticGraph;
namespace Impl = Norvane::IDL2::SemanticAction::Impl;

typedef Impl::Base Base;

namespace
{
  class Probe : public Base
  {
  public:
    explicit
    Probe (Impl::Context& c)
        : Base (c)
    {
    }

    using Base::resolve;
    using Base::check_acyclic;
  };

  class ComponentKinds : public HandBuiltGraph
  {
  protected:
    ComponentKinds ()
        : probe (ctx)
    {
    }

    // Looks the name up from the root scope, which is spelled as an empty scoped name. A
    // definition is required unless the caller passes Flags::none.
    template <typename T>
    T&
    resolve (char const* name, Base::Flags::Value flags = Base::Flags::defined)
    {
      return probe.resolve<T> (SG::ScopedName (""), SG::Name (name), flags);
    }

    // Built from ctx, a member of the base class, so the unit is already prepared when the probe
    // receives its context.
    Probe probe;
  };
}

TEST_F (ComponentKinds, ResolvedByKind)
{
  SG3::Component& c (define<SG3::Component> (*root, "C"));
  SG3::Component& fwd (mention<SG3::Component> (*root, "Fwd"));
  SG3::Home& h (define<SG3::Home> (*root, "H"));
  SG3::EventType& e (define<SG3::ConcreteEventType> (*root, "E"));
  define<SG::ConcreteValueType> (*root, "V");
  define<SG::UnconstrainedInterface> (*root, "I");

  EXPECT_EQ (&c, &resolve<SG3::Component> ("C"));
  EXPECT_EQ (&h, &resolve<SG3::Home> ("H"));
  EXPECT_EQ (&e, &resolve<SG3::EventType> ("E", Base::Flags::none));

  // An event type is a value type; a plain value type is no event type.
  EXPECT_EQ (&e, &resolve<SG::ValueType> ("E"));
  EXPECT_THROW (resolve<SG3::EventType> ("V", Base::Flags::none),
                Base::WrongType);

  EXPECT_THROW (resolve<SG3::Component> ("I"), Base::WrongType);
  EXPECT_THROW (resolve<SG3::Home> ("C"), Base::WrongType);
  EXPECT_THROW (resolve<SG3::Component> ("Fwd"), Base::NotDefined);
  EXPECT_EQ (&fwd, &resolve<SG3::Component> ("Fwd", Base::Flags::none));
}

// component A {}; component B : A {}; component A : B {}; and the same
// for homes: the redefinition's base already reaches it.
TEST_F (ComponentKinds, CyclicBasesOfComponentsAndHomes)
{
  SG3::Component& a (define<SG3::Component> (*root, "A"));
  SG3::Component& b (define<SG3::Component> (*root, "B"));
  inherit (b, a);

  // The first argument is the type about to gain a base, the second is that base: B already
  // inherits A, so A : B would close the ring.
  EXPECT_THROW (probe.check_acyclic (a, b), Base::WrongType);
  EXPECT_THROW (probe.check_acyclic (a, a), Base::WrongType);

  SG3::Home& g (define<SG3::Home> (*root, "G"));
  SG3::Home& h (define<SG3::Home> (*root, "H"));
  inherit (h, g);

  EXPECT_THROW (probe.check_acyclic (g, h), Base::WrongType);
  // G has no bases, so nothing leads from it back to H.
  EXPECT_NO_THROW (probe.check_acyclic (h, g));

  // Event types inherit value types: a value type that inherits the event
  // type closes a cycle too.
  SG3::EventType& e (define<SG3::ConcreteEventType> (*root, "E"));
  SG::ValueType& v (define<SG::ConcreteValueType> (*root, "V"));
  inherit (v, e);

  EXPECT_THROW (probe.check_acyclic (e, v), Base::WrongType);
}
