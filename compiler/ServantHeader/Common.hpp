#ifndef PENDRIC_SERVANT_HEADER_COMMON_HPP
#define PENDRIC_SERVANT_HEADER_COMMON_HPP

#include <initializer_list>
#include <ostream>
#include <set>
#include <string>

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "CxxName.hpp"
#include "Literals.hpp"

// The emitters of the servant header. Their names repeat those of the other
// generators' emitters, hence a namespace of their own.
namespace ServantHeader
{
  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace SG3 = Norvane::IDL3::SemanticGraph;
  namespace TR = Norvane::IDL2::Traversal;
  namespace TR3 = Norvane::IDL3::Traversal;

  // What every emitter of one header shares.
  struct Context
  {
    Context (std::ostream& os_, std::string const& export_macro_)
        : os (os_), export_macro (export_macro_)
    {
    }

    std::ostream& os;
    std::string export_macro;

    // Facet servants already declared in the composition namespace being
    // written; another composition's namespace gets its own.
    std::set<Norvane::IDL2::SemanticGraph::UnconstrainedInterface const*>
    facets;
  };

  class EmitterBase
  {
  public:
    explicit
    EmitterBase (Context& c)
        : ctx (c), os (c.os)
    {
    }

  protected:
    Context& ctx;
    std::ostream& os;
  };

  // Entries of StringLiterals::STRS written here.
  enum Literal
  {
    ENV_ARG_DECL_WITH_DEFAULTS = 0,
    ENV_SINGLE_ARG_DECL_WITH_DEFAULTS = 1,
    ENV_ARG_DECL = 2,
    THROW_SPEC_SYSTEM = 8,
    THROW_SPEC_OPEN = 9,
    SYSTEM_EXCEPTION = 10,
    ALREADY_CONNECTED = 12,
    INVALID_CONNECTION = 13,
    NO_CONNECTION = 14,
    EXCEEDED_CONNECTION_LIMIT = 15,
    INVALID_NAME = 16,
    COOKIE_REQUIRED = 20,
    BAD_EVENT_TYPE = 21,
    COOKIE = 23,
    EVENT_CONSUMER_BASE = 25,
    SESSION_CONTEXT = 27,
    CONSUMER_DESCRIPTIONS = 28,
    NAMESPACE_CIDL = 29
  };

  inline char const*
  lit (Literal l)
  {
    return StringLiterals::STRS[l];
  }

  // The end of a declaration that lists its exceptions: the system
  // exception, then the others, one a line, the last one closing the list
  // and the declaration; then an empty line.
  inline void
  throws (std::ostream& os, std::initializer_list<Literal> others)
  {
    os << lit (THROW_SPEC_OPEN) << '\n' << lit (SYSTEM_EXCEPTION);

    for (Literal l : others)
      os << ",\n" << lit (l);

    os << "));\n\n";
  }

  // The end of a declaration that raises the system exception only.
  inline void
  throws_system (std::ostream& os)
  {
    os << lit (THROW_SPEC_SYSTEM) << ";\n\n";
  }

  // A scoped name without its empty root part: M::C for ::M::C.
  inline Norvane::IDL2::SemanticGraph::Name
  stripped (Norvane::IDL2::SemanticGraph::ScopedName const& n)
  {
    return Norvane::IDL2::SemanticGraph::Name (n.begin () + 1, n.end ());
  }
}

#endif
