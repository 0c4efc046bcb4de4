#include "ServantSourceGenerator.hpp"

ServantSourceEmitter::
ServantSourceEmitter (std::ostream& os_,
                      CommandLine const& cl,
                      std::string export_macro,
                      boost::filesystem::path const& input)
    : os (os_), cl_ (cl), export_macro_ (export_macro), file_ (input)
{
}

ServantSourceEmitter::
~ServantSourceEmitter ()
{
}

void ServantSourceEmitter::
pre (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
}

void ServantSourceEmitter::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u)
{
  pre (u);
}
