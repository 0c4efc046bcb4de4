/*
 * Declares the emitter that writes a home servant, with pre producing the members and post the
 * creation function; its nested classes handle the kinds of home operation.
 */
#ifndef PENDRIC_SERVANT_SOURCE_HOMES_HPP
#define PENDRIC_SERVANT_SOURCE_HOMES_HPP

#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/IDL3/Traversal/Elements.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

#include "ServantSource/Common.hpp"

namespace ServantSource
{
  // The members of a home servant and its entry function.
  class HomeEmitter
    : public Norvane::IDL3::Traversal::Home,
      public EmitterBase
  {
  public:
    explicit
    HomeEmitter (Context& c);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Home& h);

    virtual void
    post (Norvane::IDL3::SemanticGraph::Home& h);

    class HomeOperationEmitter;
    class FactoryOperationEmitter;
    class FinderOperationEmitter;
    class HomeOpExecReturnEmitter;

  private:
    // Declared before the Manages traversers that the constructor wires to them, so they are built
    // first and destroyed last.
    RepoIdEmitter repo_id_emitter;
    FlatNameEmitter flat_name_emitter;
    Norvane::IDL3::Traversal::Manages repo_id;
    Norvane::IDL3::Traversal::Manages flat_name;
  };
}

#endif
