#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_INCLUDE_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_INCLUDE_HPP

#include <memory>
#include <set>
#include <stack>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CompilerElements/Diagnostic.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/SemanticAction/Include.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"
#include "Norvane/IDL3/SemanticAction/Factory.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        namespace fs
        {
          // The path without its "." elements; ".." stays, and the file
          // system is not consulted.
          boost::filesystem::path
          normalize (boost::filesystem::path const& p);
        }

        // Orders paths by their stored texts, byte by byte as unsigned
        // characters: two written forms of one file that still differ
        // after normalisation are two entries.
        struct FilePathComparator
        {
          bool
          operator() (boost::filesystem::path const& a,
                      boost::filesystem::path const& b) const;
        };

        // The files that the includes of one compilation read, as found:
        // the back end must not write over any of them. Shared, so that
        // every copy of the compile context adds to the same list.
        typedef std::shared_ptr<std::vector<boost::filesystem::path> >
        IncludedFiles;

        // The compile-context key of the IncludedFiles list; optional.
        char const* const included_files_key = "included-files";

        // Finds the file an include directive names (quoted form: beside
        // the including file first, then the include directories;
        // bracketed form: the include directories only) and compiles it on
        // the spot with the IDL3 lexer and parser, through the same
        // factory, into a translation region of its own. Each resolved file
        // is compiled once per compilation; nested directives re-enter
        // this object.
        //
        // The compile context must hold "file-path" when the action is
        // built and "include-search-paths" when a directive is met; while
        // an included file is parsed, "file-path" holds its name as
        // written. Each file opened is added to the IncludedFiles list
        // under included_files_key, when the context holds one.
        class Include : public IDL2::SemanticAction::Include,
                        public IDL2::SemanticAction::Impl::Base
        {
        public:
          Include (IDL2::SemanticAction::Impl::Context& c,
                   CompilerElements::Context& compile_context,
                   Diagnostic::Stream& dout,
                   SemanticAction::Factory& factory);

          virtual void
          quote (IDL2::StringLiteralPtr const& sl);

          virtual void
          bracket (IDL2::StringLiteralPtr const& sl);

          virtual void
          end ();

          virtual
          ~Include ();

        protected:
          struct Type_
          {
            enum Value
            {
              quote,
              bracket
            };
          };

          virtual void
          impl (IDL2::StringLiteralPtr const& sl, Type_::Value type);

          // Enters the path; true when it was entered before.
          bool
          handle_already_included (boost::filesystem::path const& path,
                                   IDL2::StringLiteralPtr const& sl);

        private:
          CompilerElements::Context& compile_context;
          Diagnostic::Stream& diagnostic_stream;
          SemanticAction::Factory& factory;

          std::stack<IDL2::SemanticGraph::TranslationRegion*,
                     std::vector<IDL2::SemanticGraph::TranslationRegion*> >
          region_stack;

          std::stack<boost::filesystem::path,
                     std::vector<boost::filesystem::path> >
          abs_path_stack;

          std::stack<boost::filesystem::path,
                     std::vector<boost::filesystem::path> >
          file_path_stack;

          std::set<boost::filesystem::path, FilePathComparator>
          included_files;
        };
      }
    }
  }
}

#endif
