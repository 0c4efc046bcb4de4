/*
 * Takes the stream, the options, the export macro and the input path, and runs pre and then post
 * over a translation unit; neither of them writes text.
 */
#include "ExecImplSourceGenerator.hpp"

ExecImplSourceEmitter::
ExecImplSourceEmitter (std::ostream& os_,
                       CommandLine const& cl,
                       std::string export_macro,
                       boost::filesystem::path const& input)
    : os (os_), cl_ (cl), export_macro_ (export_macro), file_ (input)
{
}

ExecImplSourceEmitter::
~ExecImplSourceEmitter ()
{
}

void ExecImplSourceEmitter::
pre (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
}

void ExecImplSourceEmitter::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u)
{
  pre (u);
  post (u);
}

void ExecImplSourceEmitter::
post (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
}
