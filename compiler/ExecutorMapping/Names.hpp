#ifndef PENDRIC_EXECUTOR_MAPPING_NAMES_HPP
#define PENDRIC_EXECUTOR_MAPPING_NAMES_HPP

#include <ostream>
#include <string>

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"

#include "ExecutorMapping/Context.hpp"

// What every executor interface writes the same way: executor names of other
// declarations, IDL type names, attributes and parameters. Each writes
// bare text; the IDL filter on the stream makes the lines.
namespace ExecutorMapping
{
  // The node's scoped name with prefix and suffix around its last part:
  // ::M::X with "CCM_" and "_Context" gives ::M::CCM_X_Context.
  class NameMangler : public Norvane::IDL2::Traversal::Nameable
  {
  public:
    NameMangler (Context& c,
                 std::ostream& os,
                 std::string const& prefix,
                 std::string const& suffix);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Nameable& n);

  private:
    Context& ctx;
    std::ostream& os;
    std::string prefix_;
    std::string suffix_;
  };


  // A built-in type by its keyword, any other type by its scoped name.
  class TypeNameEmitter
    : public Norvane::IDL2::Traversal::Node<
        Norvane::IDL2::SemanticGraph::FundamentalType>,
      public Norvane::IDL2::Traversal::Type
  {
  public:
    TypeNameEmitter (Context& c, std::ostream& os);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::FundamentalType& t);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    Context& ctx;
    std::ostream& os;
  };


  // An attribute declaration with its exception clauses. The owner wires
  // the attribute's type (its Belongs edge) to a type-name printer.
  class AttributeEmitter
    : public Norvane::IDL2::Traversal::ReadAttribute,
      public Norvane::IDL2::Traversal::ReadWriteAttribute
  {
  public:
    AttributeEmitter (Context& c, std::ostream& os);

    // Read-only.
    virtual void
    pre (Norvane::IDL2::SemanticGraph::ReadAttribute&);

    virtual void
    name (Norvane::IDL2::SemanticGraph::ReadAttribute& a);

    virtual void
    get_raises_pre (Norvane::IDL2::SemanticGraph::ReadAttribute&);

    virtual void
    get_raises_post (Norvane::IDL2::SemanticGraph::ReadAttribute&);

    virtual void
    comma (Norvane::IDL2::SemanticGraph::ReadAttribute&);

    virtual void
    post (Norvane::IDL2::SemanticGraph::ReadAttribute&);

    // Read-write.
    virtual void
    pre (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    name (Norvane::IDL2::SemanticGraph::ReadWriteAttribute& a);

    virtual void
    get_raises_pre (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    get_raises_post (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    set_raises_pre (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    set_raises_post (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    comma (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    post (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

  protected:
    Context& ctx;
    std::ostream& os;

  private:
    Norvane::IDL2::Traversal::GetRaises get_raises_;
    Norvane::IDL2::Traversal::SetRaises set_raises_;
    TypeNameEmitter type_name_;
  };


  // One parameter, on a line of its own: direction, type, name. The owner
  // wires the type and writes the separators.
  class ParameterEmitter
    : public Norvane::IDL2::Traversal::ParameterTemplate<
        Norvane::IDL2::SemanticGraph::InParameter>,
      public Norvane::IDL2::Traversal::ParameterTemplate<
        Norvane::IDL2::SemanticGraph::OutParameter>,
      public Norvane::IDL2::Traversal::ParameterTemplate<
        Norvane::IDL2::SemanticGraph::InOutParameter>
  {
  public:
    ParameterEmitter (Context& c, std::ostream& os);

    virtual void
    pre (Norvane::IDL2::SemanticGraph::InParameter&);

    virtual void
    pre (Norvane::IDL2::SemanticGraph::OutParameter&);

    virtual void
    pre (Norvane::IDL2::SemanticGraph::InOutParameter&);

    virtual void
    name (Norvane::IDL2::SemanticGraph::InParameter& p);

    virtual void
    name (Norvane::IDL2::SemanticGraph::OutParameter& p);

    virtual void
    name (Norvane::IDL2::SemanticGraph::InOutParameter& p);

  private:
    Context& ctx;
    std::ostream& os;
  };
}

#endif
