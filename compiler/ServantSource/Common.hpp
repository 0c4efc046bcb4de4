#ifndef PENDRIC_SERVANT_SOURCE_COMMON_HPP
#define PENDRIC_SERVANT_SOURCE_COMMON_HPP

// What every emitter of the servant source shares: the emission context,
// the base that hands it out, and the printers of names, repository ids
// and parameters. The emitters of the servant source live in the namespace
// ServantSource, apart from the same-named classes of other generators.

#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/CIDL/Traversal/Composition.hpp"

#include "CxxName.hpp"
#include "Literals.hpp"

namespace ServantSource
{
  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace SG3 = Norvane::IDL3::SemanticGraph;
  namespace TR = Norvane::IDL2::Traversal;
  namespace TR3 = Norvane::IDL3::Traversal;

  // The shared texts that the servant source writes, by name.
  namespace Text
  {
    inline char const* const& ENV_ARG_DECL = StringLiterals::STRS[2];
    inline char const* const& ENV_ARG_DECL_NOT_USED = StringLiterals::STRS[3];
    inline char const* const& ENV_SINGLE_ARG_DECL = StringLiterals::STRS[4];
    inline char const* const& ENV_SINGLE_ARG_DECL_NOT_USED =
      StringLiterals::STRS[5];
    inline char const* const& ENV_ARG_PARAMETER = StringLiterals::STRS[6];
    inline char const* const& ENV_SINGLE_ARG_PARAMETER =
      StringLiterals::STRS[7];
    inline char const* const& THROW_SPEC_SYSTEM = StringLiterals::STRS[8];
    inline char const* const& THROW_SPEC = StringLiterals::STRS[9];
    inline char const* const& SYSTEM_EXCEPTION = StringLiterals::STRS[10];
    inline char const* const& ALREADY_CONNECTED = StringLiterals::STRS[12];
    inline char const* const& INVALID_CONNECTION = StringLiterals::STRS[13];
    inline char const* const& NO_CONNECTION = StringLiterals::STRS[14];
    inline char const* const& EXCEEDED_CONNECTION_LIMIT =
      StringLiterals::STRS[15];
    inline char const* const& INVALID_NAME = StringLiterals::STRS[16];
    inline char const* const& COOKIE_REQUIRED = StringLiterals::STRS[20];
    inline char const* const& BAD_EVENT_TYPE = StringLiterals::STRS[21];
    inline char const* const& COOKIE = StringLiterals::STRS[23];
    inline char const* const& EVENT_CONSUMER_BASE = StringLiterals::STRS[25];
    inline char const* const& ENTERPRISE_COMPONENT = StringLiterals::STRS[26];
    inline char const* const& SESSION_CONTEXT = StringLiterals::STRS[27];
    inline char const* const& CONSUMER_DESCRIPTIONS = StringLiterals::STRS[28];
    inline char const* const& NAMESPACE_CIDL = StringLiterals::STRS[29];
    inline char const* const& REPO_ID_KEY = StringLiterals::STRS[32];
    inline char const* const& UNUSED_ARG = StringLiterals::STRS[38];
    inline char const* const& CHECK_RETURN = StringLiterals::STRS[39];
    inline char const* const& THROW_RETURN = StringLiterals::STRS[40];
  }

  // The exceptions that a definition may raise: the system exception,
  // then the others given, each on a line of its own; the line ends after
  // the list.
  struct Throws
  {
    Throws (std::initializer_list<char const*> others_ = {})
        : others (others_)
    {
    }

    std::vector<char const*> others;
  };

  std::ostream&
  operator<< (std::ostream& os, Throws const& t);


  // One per source file, handed by reference to every emitter of it.
  struct Context
  {
    Context (std::ostream& os_,
             std::string const& export_macro_,
             CommandLine const& cl_);

    // Whether "custom-container" asks for the component-swapping text:
    // its value exactly "upgradeable". Read afresh on every call.
    bool
    upgradeable () const;

    std::ostream& os;
    std::string export_macro;
    CommandLine const& cl;

    // Simple name of the composition being written; kept after it ends.
    std::string composition_name;

    // The interfaces whose facet servant the composition being written
    // has defined already: its namespace needs each once.
    std::set<Norvane::IDL2::SemanticGraph::Interface const*> facets;
  };

  // Base of every emitter that works from the context.
  struct EmitterBase
  {
    explicit
    EmitterBase (Context& c);

    Context& ctx;
    std::ostream& os;
  };


  // The text for the inside of a C++ string literal: backslashes, quotes
  // and apostrophes escaped, control characters in octal, and a '?' after
  // a '?' escaped so that no trigraph forms. A backslash is written in
  // octal too, so that none stands before the literal's closing quote,
  // where the indentation filter would take that quote for an escaped one;
  // so are braces, which the filter lays out on lines of their own even
  // inside a literal.
  std::string
  cxx_string_text (std::string const& s);


  // Printers of a type's names, each writing the name alone. The simple
  // and the flat names are parts of names made by joining text to them, and
  // are written as the input writes them; every other part is written as
  // C++ spells it.
  //
  // The scoped name, ::M::N::T.
  class TypeNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    TypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  // The simple name, T.
  class SimpleTypeNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    SimpleTypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  // The scoped name of the consumer interface of the event type T,
  // ::M::N::TConsumer.
  class ConsumerTypeNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    ConsumerTypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  // The enclosing scope's name, ::M::N; nothing at file scope.
  class EnclosingTypeNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    EnclosingTypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  // The scoped name with every "::" made "_", _M_N_T.
  class FlatNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    FlatNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  // The repository id as a C++ string literal.
  class RepoIdEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    RepoIdEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  // The repository id of the type's event consumer as a C++ string
  // literal: the id up to its last colon, then "Consumer:1.0".
  class ConsumerRepoIdEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    ConsumerRepoIdEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };


  // A parameter of a signature: its type, through the Belongs traverser
  // that the user wires, then a blank and its name. P is InParameter,
  // InOutParameter or OutParameter.
  template <typename P>
  class ParameterEmitter
    : public Norvane::IDL2::Traversal::ParameterTemplate<P>
  {
  public:
    explicit
    ParameterEmitter (std::ostream& os_)
        : os (os_)
    {
    }

    virtual void
    name (P& p)
    {
      os << " " << CxxName::of (p.name ());
    }

  private:
    std::ostream& os;
  };


  // The walk of a section over a component and its bases: every
  // definition of the most basic component first, each handed to the
  // node traverser given.
  struct ComponentClosure
  {
    explicit
    ComponentClosure (Norvane::IDL2::Traversal::NodeDispatcherBase& d)
    {
      component.edge_traverser (defines);
      component.edge_traverser (inherits);
      inherits.node_traverser (component);
      defines.node_traverser (d);
    }

    void
    traverse (Norvane::IDL3::SemanticGraph::Component& c)
    {
      component.traverse (c);
    }

    Norvane::IDL3::Traversal::Component component;
    Norvane::IDL2::Traversal::Defines defines;
    Norvane::IDL2::Traversal::Inherits inherits;
  };

  // The walk with a fresh emitter E, built from args, behind the Defines
  // edges.
  template <typename E, typename... A>
  void
  walk_definitions (Norvane::IDL3::SemanticGraph::Component& c, A&... args)
  {
    E emitter (args...);
    ComponentClosure closure (emitter);
    closure.traverse (c);
  }


  // One namespace per composition; what the composition defines is written
  // inside it.
  class CompositionEmitter
    : public Norvane::CIDL::Traversal::CompositionTemplate<
        Norvane::CIDL::SemanticGraph::Composition>,
      public EmitterBase
  {
  public:
    explicit
    CompositionEmitter (Context& c);

    virtual void
    pre (Norvane::CIDL::SemanticGraph::Composition& c);

    virtual void
    post (Norvane::CIDL::SemanticGraph::Composition& c);
  };
}

#endif
