#include "ExecImplHeaderGenerator.hpp"

ExecImplHeaderEmitter::
ExecImplHeaderEmitter (std::ostream& os_,
                       CommandLine const& cl,
                       std::string export_macro,
                       boost::filesystem::path const& input)
    : os (os_), cl_ (cl), export_macro_ (export_macro), file_ (input)
{
}

ExecImplHeaderEmitter::
~ExecImplHeaderEmitter ()
{
}

void ExecImplHeaderEmitter::
pre (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
}

void ExecImplHeaderEmitter::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u)
{
  pre (u);
  post (u);
}

void ExecImplHeaderEmitter::
post (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
}
