/*
 * Resolves an include directive to a file and compiles that file at once, into the same
 * translation unit. quote and bracket both lead to impl, which finds and opens the file, gives it
 * a region and root of its own in the graph, and runs a new lexer and parser over it with the same
 * factory. Directives inside that file therefore come back to this object, and three stacks keep
 * what has to be restored for the including file: its region, its path as written and its resolved
 * path. Paths already met are remembered, so each is compiled at most once.
 */
#include "Norvane/IDL3/SemanticAction/Impl/Include.hpp"

#include <iostream>
#include <string>

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/operations.hpp>

#include "Norvane/CompilerElements/PortablePath.hpp"
#include "Norvane/CompilerElements/Preprocessor.hpp"
#include "Norvane/CompilerElements/TokenStream.hpp"
#include "Norvane/IDL3/LexicalAnalyzer.hpp"
#include "Norvane/IDL3/Parser.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace IDL2::SemanticGraph;
        using namespace IDL2::SemanticAction::Impl;

        using IDL2::StringLiteralPtr;

        typedef boost::filesystem::path Path;

        namespace
        {
          // Included files are compiled on the spot, one level of the
          // stack each. Each file is compiled once, but written forms with
          // ".." count as other files, so a file that includes itself
          // through one would go on without end; stop far below the depth
          // at which the stack would overflow.
          std::size_t const max_nesting = 200;

          // Named after the working directory at program start.
          Path
          from_start (Path const& p)
          {
            return boost::filesystem::absolute (
              p, boost::filesystem::initial_path ());
          }
        }

        namespace fs
        {
          // Drops "." elements so that /a/./b.idl and /a/b.idl compare equal. ".." stays, since
          // with a symbolic link before it, removing the pair could name another file;
          // /a/x/../b.idl thus differs from /a/b.idl. An empty path stays empty.
          Path
          normalize (Path const& p)
          {
            Path r;

            for (Path::iterator i (p.begin ()); i != p.end (); ++i)
            {
              if (i->string () == ".") continue;
              r /= *i;
            }

            return r;
          }
        }

        // Orders paths byte by byte, a path that is the beginning of another coming first: a.idl
        // before a.idl2. Two paths are equivalent only if all their bytes match, so A.idl and
        // a.idl are different files here.
        bool FilePathComparator::
        operator() (Path const& a, Path const& b) const
        {
          std::string const& x (a.string ());
          std::string const& y (b.string ());

          std::string::size_type n (x.size () < y.size () ? x.size ()
                                                          : y.size ());

          for (std::string::size_type i (0); i < n; ++i)
          {
            // Unsigned, so that the order does not depend on the platform's char: a byte of 195
            // sorts after z (122), but as a signed char it would be -61 and sort before it.
            unsigned char cx (static_cast<unsigned char> (x[i]));
            unsigned char cy (static_cast<unsigned char> (y[i]));

            if (cx != cy) return cx < cy;
          }

          return x.size () < y.size ();
        }

        Include::
        Include (Context& c,
                 CompilerElements::Context& compile_context_,
                 Diagnostic::Stream& dout,
                 SemanticAction::Factory& factory_)
            : Base (c),
              compile_context (compile_context_),
              diagnostic_stream (dout),
              factory (factory_)
        {
          Path file (compile_context.get<Path> ("file-path"));

          // Input from standard input has no path and stays without one.
          if (!file.empty ()) file = from_start (file);

          abs_path_stack.push (fs::normalize (file));
        }

        Include::
        ~Include ()
        {
        }

        void Include::
        quote (StringLiteralPtr const& sl)
        {
          impl (sl, Type_::quote);
        }

        void Include::
        bracket (StringLiteralPtr const& sl)
        {
          impl (sl, Type_::bracket);
        }

        void Include::
        end ()
        {
          trace ("end");
        }

        bool Include::
        handle_already_included (Path const& path, StringLiteralPtr const&)
        {
          return !included_files.insert (path).second;
        }

        // Every early return comes before the first change to the graph or to ctx, so a directive
        // that fails or names a file already compiled leaves the declaration scope as it was.
        void Include::
        impl (StringLiteralPtr const& sl, Type_::Value type)
        {
          std::string const value (sl->value ());

          std::string const directive (
            type == Type_::quote ? "include \"" + value + "\""
                                 : "include <" + value + ">");

          trace (directive.c_str ());

          // The main file's directives find the stack empty, so included files can go 200 levels
          // deep, and a directive in the 200th is refused.
          if (region_stack.size () >= max_nesting)
          {
            sl->print (std::cerr);
            std::cerr << ": error: includes nested too deeply." << std::endl;
            return;
          }

          boost::filesystem::ifstream ifs;
          Path written;
          Path candidate;

          try
          {
            ifs.exceptions (std::ios_base::badbit | std::ios_base::failbit);

            written = CompilerElements::portable_path (value);
            candidate = written;

            if (ctx.trace)
              std::cerr << directive << ": staring resolution." << std::endl;

            bool found (false);

            if (written.is_absolute ())
            {
              // Existence is not tested for an absolute name; a missing file shows up when open
              // throws.
              candidate = fs::normalize (written);

              if (handle_already_included (candidate, sl)) return;

              found = true;
            }
            else
            {
              if (type == Type_::quote)
              {
                // A quoted name is tried next to the including file first: b.idl in /p/a.idl gives
                // /p/b.idl. If that does not exist, the search goes on as for a bracketed name.
                candidate = fs::normalize (
                  abs_path_stack.top ().parent_path () / written);

                if (ctx.trace)
                  std::cerr << directive << ": considering "
                            << candidate.string () << std::endl;

                if (boost::filesystem::exists (candidate))
                {
                  if (handle_already_included (candidate, sl)) return;
                  found = true;
                }
              }

              if (!found)
              {
                std::vector<Path> const& dirs (
                  compile_context.get<std::vector<Path> > (
                    "include-search-paths"));

                for (std::vector<Path>::const_iterator i (dirs.begin ());
                     !found && i != dirs.end ();
                     ++i)
                {
                  candidate = *i / written;

                  // A relative search directory counts from the start directory: with inc and a
                  // start in /w the result is /w/inc/b.idl, the same entry in included_files that
                  // the directory /w/inc would give.
                  if (!candidate.is_absolute ())
                    candidate = from_start (candidate);

                  candidate = fs::normalize (candidate);

                  if (ctx.trace)
                    std::cerr << directive << ": considering "
                              << candidate.string () << std::endl;

                  if (boost::filesystem::exists (candidate))
                  {
                    if (handle_already_included (candidate, sl)) return;
                    found = true;
                  }
                }

                if (!found)
                {
                  sl->print (std::cerr);
                  std::cerr << ": error: file not found." << std::endl;
                  return;
                }
              }
            }

            // A directory opens as a stream that fails on the first read;
            // refuse it here like any other file that cannot be read.
            if (boost::filesystem::is_directory (candidate))
              throw std::ios_base::failure ("is a directory");

            ifs.open (candidate, std::ios_base::in);

            if (ctx.trace)
              std::cerr << directive << ": resolved to "
                        << candidate.string () << std::endl;

            // Reading up to the end of the file can set failbit, which would otherwise throw in
            // the middle of lexing.
            ifs.exceptions (std::ios_base::goodbit);
          }
          catch (boost::filesystem::filesystem_error const&)
          {
            sl->print (std::cerr);
            std::cerr << ": error: unable to open in read mode" << std::endl;
            return;
          }
          catch (std::ios_base::failure const&)
          {
            sl->print (std::cerr);
            std::cerr << ": error: unable to open in read mode" << std::endl;
            return;
          }

          // Kept only if the context has this key. The path goes in before the file is parsed, so
          // it precedes those of the files it includes.
          if (compile_context.count (included_files_key))
            compile_context.get<IncludedFiles> (included_files_key)
              ->push_back (candidate);

          // The included file's own region, below the including one.
          TranslationUnit& tu (ctx.translation_unit);

          TranslationRegion& region (tu.new_node<TranslationRegion> ());

          if (type == Type_::quote)
            tu.new_edge<QuoteIncludes> (*ctx.region, region, written);
          else
            tu.new_edge<BracketIncludes> (*ctx.region, region, written);

          region_stack.push (ctx.region);
          ctx.region = &region;

          // ctx.scope must move along with ctx.region, or the included declarations would be
          // defined in the including file's root.
          Root& root (tu.new_node<Root> ());
          tu.new_edge<ContainsRoot> (region, root);
          ctx.scope = &root;

          // Diagnostics of the included file name it as written.
          file_path_stack.push (compile_context.get<Path> ("file-path"));
          compile_context.set ("file-path", written);

          abs_path_stack.push (candidate);

          {
            CompilerElements::InputStreamAdapter isa (ifs);
            CompilerElements::CPP::Preprocessor pp (isa);
            IDL3::LexicalAnalyzer lexer (pp);

            IDL2::TokenList tokens;

            for (;;)
            {
              IDL2::TokenPtr t (lexer.next ());
              tokens.push_back (t);

              if (Utility::ReferenceCounting::strict_cast<IDL2::EndOfStream> (
                    t).in () != 0) break;
            }

            // The end token is stored too, so an empty file gives a list of one and is not parsed;
            // its region and empty root stay in the graph.
            if (tokens.size () >= 2)
            {
              IDL3::Parser parser (
                compile_context, diagnostic_stream, lexer, factory);

              boost::spirit::classic::parse (
                tokens.begin (), tokens.end (), parser.start ());
            }
          }

          // Undoes the pushes made before parsing; nested directives have already removed their
          // own entries, so the tops belong to this call.
          abs_path_stack.pop ();

          compile_context.set ("file-path", file_path_stack.top ());
          file_path_stack.pop ();

          ctx.region = region_stack.top ();
          region_stack.pop ();

          // The including file's declarations that follow the directive go
          // into a root of their own, after the included region.
          Root& next (tu.new_node<Root> ());
          // ctx.region is the including region again at this point; before the pop above, the new
          // root would go into the included region.
          tu.new_edge<ContainsRoot> (*ctx.region, next);
          ctx.scope = &next;
        }
      }
    }
  }
}
