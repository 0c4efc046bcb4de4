#include "ServantHeaderGenerator.hpp"

ServantHeaderEmitter::
ServantHeaderEmitter (std::ostream& os_,
                      CommandLine const& cl,
                      std::string export_macro,
                      boost::filesystem::path const& input)
    : os (os_), cl_ (cl), export_macro_ (export_macro), file_ (input)
{
}

ServantHeaderEmitter::
~ServantHeaderEmitter ()
{
}

void ServantHeaderEmitter::
pre (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
}

void ServantHeaderEmitter::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u)
{
  pre (u);
  post (u);
}

void ServantHeaderEmitter::
post (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
}
