#ifndef PENDRIC_SERVANT_HEADER_HOME_SERVANT_HPP
#define PENDRIC_SERVANT_HEADER_HOME_SERVANT_HPP

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/IDL3/Traversal/Elements.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

#include "ServantHeader/Common.hpp"
#include "ServantHeader/TypeNames.hpp"

namespace ServantHeader
{
  // The servant class of a home and its entry function.
  class HomeEmitter
    : public Norvane::IDL3::Traversal::Home,
      public EmitterBase
  {
  public:
    HomeEmitter (Context& c, CommandLine const& cl);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Home& h);

  private:
    class HomeOperationEmitter;
    class FactoryOperationEmitter;
    class FinderOperationEmitter;

    // The eight arguments of the base template, each line led by indent.
    void
    base_arguments (Norvane::IDL3::SemanticGraph::Home& h,
                    char const* indent);

  private:
    CommandLine const& cl_;

    TypeNameEmitter scoped_;
    SimpleTypeNameEmitter simple_;
    EnclosingTypeNameEmitter enclosing_;

    // The managed component's name, scoped, simple and its scope.
    Norvane::IDL3::Traversal::Manages scoped_manages_;
    Norvane::IDL3::Traversal::Manages simple_manages_;
    Norvane::IDL3::Traversal::Manages enclosing_manages_;
  };
}

#endif
