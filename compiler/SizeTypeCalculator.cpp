#include "SizeTypeCalculator.hpp"

#include <set>
#include <vector>

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Member.hpp"
#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"
#include "Norvane/IDL2/Traversal/Sequence.hpp"
#include "Norvane/IDL2/Traversal/Struct.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"
#include "Norvane/IDL2/Traversal/Union.hpp"
#include "Norvane/IDL2/Traversal/ValueType.hpp"

#include "Literals.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace Traversal = Norvane::IDL2::Traversal;
namespace IDL3SG = Norvane::IDL3::SemanticGraph;

namespace
{
  char const* const VARIABLE_SIZE = StringLiterals::STRS[35];

  // One flag per struct or union whose walk is open, on top of a bottom
  // entry that types met outside any struct or union write to.
  //
  // The C++ mapping makes any, object references and value base types
  // variable-length as it does strings: a struct holding one is returned
  // through a pointer by the stubs, so it is variable-size here too.
  class Calculator : public Traversal::Node<SG::String>,
                     public Traversal::Struct,
                     public Traversal::Union,
                     public Traversal::Node<SG::Wstring>,
                     public Traversal::UnboundedSequence,
                     public Traversal::InterfaceTemplate<SG::Interface>,
                     public Traversal::ValueTypeTemplate<SG::ValueType>,
                     public Traversal::Node<SG::Any>,
                     public Traversal::Node<SG::Object>,
                     public Traversal::Node<SG::ValueBase>
  {
  public:
    Calculator ()
    {
      flags_.push_back (false);
    }

    virtual void
    pre (SG::Struct& s)
    {
      open (s);
    }

    virtual void
    pre (SG::Union& u)
    {
      open (u);
    }

    virtual void
    post (SG::Struct& s)
    {
      close (s);
    }

    virtual void
    post (SG::Union& u)
    {
      close (u);
    }

    virtual void
    traverse (SG::Struct& s)
    {
      if (!known (s)) Traversal::Struct::traverse (s);
    }

    virtual void
    traverse (SG::Union& u)
    {
      if (!known (u)) Traversal::Union::traverse (u);
    }

    virtual void
    traverse (SG::String&)
    {
      flags_.back () = true;
    }

    virtual void
    traverse (SG::Wstring&)
    {
      flags_.back () = true;
    }

    virtual void
    traverse (SG::UnboundedSequence&)
    {
      flags_.back () = true;
    }

    virtual void
    traverse (SG::Interface&)
    {
      flags_.back () = true;
    }

    virtual void
    traverse (SG::ValueType&)
    {
      flags_.back () = true;
    }

    virtual void
    traverse (SG::Any&)
    {
      flags_.back () = true;
    }

    virtual void
    traverse (SG::Object&)
    {
      flags_.back () = true;
    }

    virtual void
    traverse (SG::ValueBase&)
    {
      flags_.back () = true;
    }

  private:
    // A type whose flag is stored, or whose walk is already open (a member
    // that leads back to its own struct), is not walked again; a stored
    // true passes on to the enclosing struct or union.
    bool
    known (SG::Node& n)
    {
      if (n.context ().count (VARIABLE_SIZE))
      {
        if (n.context ().get<bool> (VARIABLE_SIZE)) flags_.back () = true;
        return true;
      }

      return open_.count (&n) != 0;
    }

    void
    open (SG::Node& n)
    {
      open_.insert (&n);
      flags_.push_back (false);
    }

    void
    close (SG::Node& n)
    {
      bool const variable (flags_.back ());

      n.context ().set (VARIABLE_SIZE, variable);
      flags_.pop_back ();
      open_.erase (&n);

      if (variable) flags_.back () = true;
    }

  private:
    std::vector<bool> flags_;
    std::set<SG::Node*> open_;
  };
}

void SizeTypeCalculator::
calculate (SG::TranslationUnit& u)
{
  Traversal::TranslationUnit unit;
  Traversal::ContainsPrincipal contains_principal;
  Traversal::TranslationRegion region;
  Traversal::Includes includes;
  Traversal::ContainsRoot contains_root;
  Traversal::ScopeTemplate<SG::Root> root;
  Traversal::Defines defines;
  Traversal::Module module;
  Calculator calculator;
  Traversal::Defines member_defines;
  Traversal::Member member;
  Traversal::Belongs belongs;

  // Structs and unions are also defined inside these; their contents are
  // walked for such definitions only, so every struct and union is marked
  // wherever it stands.
  Traversal::ScopeTemplate<SG::Interface> interface_scope;
  Traversal::ScopeTemplate<SG::ValueType> value_type_scope;
  Traversal::ScopeTemplate<SG::Exception> exception_scope;
  Traversal::ScopeTemplate<IDL3SG::Component> component_scope;
  Traversal::ScopeTemplate<IDL3SG::Home> home_scope;

  unit.edge_traverser (contains_principal);
  contains_principal.node_traverser (region);
  region.edge_traverser (includes);
  region.edge_traverser (contains_root);
  includes.node_traverser (region);
  contains_root.node_traverser (root);
  root.edge_traverser (defines);
  defines.node_traverser (module);
  defines.node_traverser (calculator);
  module.edge_traverser (defines);
  calculator.edge_traverser (member_defines);
  member_defines.node_traverser (member);
  member.edge_traverser (belongs);
  belongs.node_traverser (calculator);

  defines.node_traverser (interface_scope);
  defines.node_traverser (value_type_scope);
  defines.node_traverser (exception_scope);
  defines.node_traverser (component_scope);
  defines.node_traverser (home_scope);
  interface_scope.edge_traverser (defines);
  value_type_scope.edge_traverser (defines);
  exception_scope.edge_traverser (defines);
  component_scope.edge_traverser (defines);
  home_scope.edge_traverser (defines);

  unit.traverse (u);
}
