#include "DescriptorGenerator.hpp"

#include <iostream>
#include <ostream>
#include <set>
#include <string>

#include "CodeGenerationKit/Indentation/Implanter.hpp"
#include "CodeGenerationKit/Indentation/XML.hpp"
#include "CodeGenerationKit/Regex.hpp"

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"
#include "Norvane/CIDL/Traversal/Composition.hpp"
#include "Norvane/CIDL/Traversal/Elements.hpp"
#include "Norvane/CIDL/Traversal/Executor.hpp"

#include "Literals.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace Traversal = Norvane::IDL2::Traversal;
namespace IDL3SG = Norvane::IDL3::SemanticGraph;
namespace IDL3Traversal = Norvane::IDL3::Traversal;
namespace CIDLSG = Norvane::CIDL::SemanticGraph;
namespace CIDLTraversal = Norvane::CIDL::Traversal;

namespace
{
  char const* const REPO_ID = StringLiterals::STRS[32];

  // The name as its stream output prints it.
  std::string
  name_to_string (SG::Name const& n)
  {
    return n.str ();
  }

  // A character of descriptor text that XML 1.0 cannot carry in any form:
  // the descriptor cannot be written.
  struct Unrepresentable
  {
    unsigned long code;
    std::string owner;
  };

  // A code point in upper-case hexadecimal, with at least min_digits
  // digits.
  std::string
  hex (unsigned long code, std::string::size_type min_digits)
  {
    static char const digits[] = "0123456789ABCDEF";
    std::string r;

    do
    {
      r.insert (r.begin (), digits[code & 0xF]);
      code >>= 4;
    }
    while (code != 0 || r.size () < min_digits);

    return r;
  }

  // The length of the UTF-8 sequence that begins at t[i] (a byte of 0x80
  // or above) and its code point; 0 when no valid sequence begins there.
  std::string::size_type
  utf8_sequence (std::string const& t,
                 std::string::size_type i,
                 unsigned long& code)
  {
    unsigned char const lead (static_cast<unsigned char> (t[i]));

    std::string::size_type n;
    unsigned long min;

    if (lead >= 0xC2 && lead <= 0xDF) n = 2, min = 0x80, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
      n = 3, min = 0x800, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
      n = 4, min = 0x10000, code = lead & 0x07;
    else return 0;

    if (t.size () - i < n) return 0;

    for (std::string::size_type k (1); k < n; ++k)
    {
      unsigned char const c (static_cast<unsigned char> (t[i + k]));
      if ((c & 0xC0) != 0x80) return 0;
      code = (code << 6) | (c & 0x3F);
    }

    // Overlong forms, surrogates and what lies beyond the last plane are
    // not UTF-8.
    if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
      return 0;

    return n;
  }

  // Text from the input as an attribute value or character data: a typeid
  // may hold anything, and the document must stay well-formed and keep
  // the text. What is valid UTF-8 (the document's encoding) goes as it
  // is; any other byte is taken as the Latin-1 character it names, IDL's
  // own character set, and written as a reference, as are tab and line
  // ends, which the indentation would otherwise change. Any other control
  // character raises Unrepresentable.
  struct Escaped
  {
    explicit
    Escaped (std::string const& text, SG::Nameable* owner = 0)
        : text_ (text), owner_ (owner)
    {
    }

    friend std::ostream&
    operator<< (std::ostream& os, Escaped const& e)
    {
      // The text between the characters that need a reference goes out
      // whole.
      std::string const& t (e.text_);
      std::string::size_type from (0);

      for (std::string::size_type i (0); i < t.size (); ++i)
      {
        unsigned char const c (static_cast<unsigned char> (t[i]));
        char const* entity (0);
        unsigned long reference (0);

        switch (c)
        {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        case '\t':
        case '\n':
        case '\r': reference = c; break;
        default:
          {
            if (c >= 0x20 && c < 0x80) continue;

            if (c < 0x20) e.refuse (c);

            unsigned long code;
            std::string::size_type const n (utf8_sequence (t, i, code));

            if (n != 0)
            {
              if (code == 0xFFFE || code == 0xFFFF) e.refuse (code);
              i += n - 1;
              continue;
            }

            reference = c;
          }
        }

        os.write (t.data () + from, static_cast<std::streamsize> (i - from));

        if (entity != 0) os << entity;
        else os << "&#x" << hex (reference, 1) << ";";

        from = i + 1;
      }

      os.write (t.data () + from,
                static_cast<std::streamsize> (t.size () - from));

      return os;
    }

  private:
    [[noreturn]] void
    refuse (unsigned long code) const
    {
      throw Unrepresentable {
        code, owner_ != 0 ? owner_->scoped_name ().str () : std::string ()};
    }

  private:
    std::string const& text_;
    SG::Nameable* owner_;
  };

  std::string
  repo_id (SG::Nameable& n)
  {
    return n.context ().get<std::string> (REPO_ID);
  }

  std::string
  simple_name (SG::Nameable& n)
  {
    return n.name ().str ();
  }


  class EmitterBase
  {
  public:
    explicit
    EmitterBase (std::ostream& os)
        : os (os)
    {
    }

  protected:
    std::ostream& os;
  };


  // An empty element that names a node by its repository id,
  // <{tag} repid="{id}"/>. T is the traverser of the node's kind N.
  template <typename T, typename N>
  struct RepIdElementEmitter : T, EmitterBase
  {
    RepIdElementEmitter (std::ostream& os, char const* tag)
        : EmitterBase (os), tag_ (tag)
    {
    }

    virtual void
    traverse (N& n)
    {
      std::string const id (repo_id (n));
      os << "<" << tag_ << " repid=\"" << Escaped (id, &n) << "\"/>"
         << '\n';
    }

  private:
    char const* tag_;
  };

  // The start tag of the element that describes a node: its simple name
  // and its repository id, each on a line of its own.
  void
  start_description (std::ostream& os, char const* tag, SG::Nameable& n)
  {
    std::string const id (repo_id (n));

    os << "<" << tag << '\n'
       << "name=\"" << Escaped (simple_name (n)) << "\"" << '\n'
       << "repid=\"" << Escaped (id, &n) << "\">" << '\n';
  }


  // Writes the descriptor file of each composition it is handed.
  class CompositionEmitter
    : public CIDLTraversal::CompositionTemplate<CIDLSG::Composition>
  {
  public:
    CompositionEmitter (CommandLine const& cl, Output::Files& outputs)
        : cl_ (cl), outputs_ (outputs), written_ (true)
    {
    }

    // False when a descriptor could not be written.
    bool
    written () const
    {
      return written_;
    }

    virtual void
    traverse (CIDLSG::Composition& c)
    {
      SG::ScopedName const scoped (c.scoped_name ());

      std::string const base (
        regex::perl_s (name_to_string (SG::Name (scoped.begin () + 1,
                                                 scoped.end ())),
                       "/::/_/"));

      // The regex option, when given, takes the place of the suffix.
      std::string const expression (cl_.get_value ("desc-file-regex", ""));

      std::string const file_name (
        expression.empty ()
          ? base + cl_.get_value ("desc-file-suffix", ".ccd")
          : regex::perl_s (base, expression));

      Output::File file (outputs_, file_name,
                         "unable to open file in write mode",
                         Output::File::nowhere);

      // Each file gets a filter of its own: a document is balanced, so it
      // starts at level zero, and nothing of it is held back for the next.
      if (std::ostream* os = file.stream ())
      {
        try
        {
          Indentation::Implanter<Indentation::XML, char> filter (*os);
          document (*os, c);
        }
        catch (Unrepresentable const& u)
        {
          file.discard ();
          written_ = false;

          std::cerr << file_name << ": error: repository id of " << u.owner
                    << " holds character U+" << hex (u.code, 4)
                    << ", which XML cannot carry" << std::endl;
          return;
        }
      }

      if (!file.close ()) written_ = false;
    }

  private:
    void
    document (std::ostream& os, CIDLSG::Composition& c);

    void
    ids (std::ostream& os, CIDLSG::Composition& c);

    // The features of what the composition's executors of kind Executor
    // implement, each followed by those of its bases.
    template <typename Executor, typename Features>
    void
    features (std::ostream& os, CIDLSG::Composition& c);

    void
    interfaces (std::ostream& os, CIDLSG::Composition& c);

  private:
    typedef RepIdElementEmitter<IDL3Traversal::Component, IDL3SG::Component>
    ComponentIdEmitter;

    typedef RepIdElementEmitter<IDL3Traversal::Home, IDL3SG::Home>
    HomeIdEmitter;

    typedef RepIdElementEmitter<Traversal::InterfaceTemplate<SG::Interface>,
                                SG::Interface>
    InterfaceIdEmitter;

    // The features element of a home or component (N, walked by T): its
    // bases' ids, what contents adds, then the element of each base.
    template <typename T, typename N>
    struct FeaturesEmitter : T, EmitterBase
    {
      FeaturesEmitter (std::ostream& os,
                       char const* tag,
                       char const* inherits_tag)
          : EmitterBase (os), tag_ (tag), inherits_tag_ (inherits_tag)
      {
      }

      virtual void
      traverse (N& n)
      {
        start_description (os, tag_, n);

        {
          Traversal::Inherits inherits;
          RepIdElementEmitter<T, N> base (os, inherits_tag_);
          inherits.node_traverser (base);

          T::inherits (n, inherits);
        }

        contents (n);

        os << "</" << tag_ << ">" << '\n'
           << '\n';

        // Only the inherits edge is wired: the base comes next.
        T::traverse (n);
      }

      virtual void
      contents (N&)
      {
      }

    private:
      char const* tag_;
      char const* inherits_tag_;
    };

    struct HomeFeaturesEmitter
      : FeaturesEmitter<IDL3Traversal::Home, IDL3SG::Home>
    {
      explicit
      HomeFeaturesEmitter (std::ostream& os)
          : FeaturesEmitter<IDL3Traversal::Home, IDL3SG::Home> (
              os, "homefeatures", "inheritshome")
      {
      }
    };

    struct ComponentFeaturesEmitter
      : FeaturesEmitter<IDL3Traversal::Component, IDL3SG::Component>
    {
      explicit
      ComponentFeaturesEmitter (std::ostream& os)
          : FeaturesEmitter<IDL3Traversal::Component, IDL3SG::Component> (
              os, "componentfeatures", "inheritscomponent")
      {
      }

      // The supported interfaces' ids and the ports.
      virtual void
      contents (IDL3SG::Component& c)
      {
        {
          Traversal::Supports supports;
          InterfaceIdEmitter supported (os, "supportsinterface");
          supports.node_traverser (supported);

          IDL3Traversal::Component::supports (c, supports);
        }

        os << "<ports>" << '\n';

        {
          Traversal::Defines defines;
          PortsEmitter ports (os);
          defines.node_traverser (ports);

          names (c, defines);
        }

        os << "</ports>" << '\n';
      }

      // One element per port; provides ports are tagged 1, 2, ... in
      // declaration order.
      struct PortsEmitter : IDL3Traversal::PortDataTemplate<IDL3SG::Emitter>,
                            IDL3Traversal::PortDataTemplate<IDL3SG::User>,
                            IDL3Traversal::PortDataTemplate<IDL3SG::Provider>,
                            IDL3Traversal::PortDataTemplate<IDL3SG::Consumer>,
                            IDL3Traversal::PortDataTemplate<IDL3SG::Publisher>,
                            EmitterBase
      {
        explicit
        PortsEmitter (std::ostream& os)
            : EmitterBase (os), facet_tag_ (1), type_name_ (os)
        {
          belongs_.node_traverser (type_name_);
        }

        virtual void
        traverse (IDL3SG::User& u)
        {
          os << "<uses" << '\n'
             << "usesname=\"" << Escaped (simple_name (u)) << "\"" << '\n'
             << "repid=";
          IDL3Traversal::PortDataTemplate<IDL3SG::User>::belongs (u, belongs_);
          os << ">" << '\n'
             << "</uses>" << '\n';
        }

        virtual void
        traverse (IDL3SG::Provider& p)
        {
          os << "<provides" << '\n'
             << "providesname=\"" << Escaped (simple_name (p)) << "\"" << '\n'
             << "repid=";
          IDL3Traversal::PortDataTemplate<IDL3SG::Provider>::belongs (
            p, belongs_);
          os << '\n'
             << "facettag=\"" << facet_tag_ << "\">" << '\n'
             << "</provides>" << '\n';

          ++facet_tag_;
        }

        virtual void
        traverse (IDL3SG::Emitter& e)
        {
          os << "<emits" << '\n'
             << "emitsname=\"" << Escaped (simple_name (e)) << "\"" << '\n'
             << "eventtype=";
          IDL3Traversal::PortDataTemplate<IDL3SG::Emitter>::belongs (
            e, belongs_);
          event_policy ("</emits>");
        }

        virtual void
        traverse (IDL3SG::Publisher& p)
        {
          os << "<publishes" << '\n'
             << "publishesname=\"" << Escaped (simple_name (p)) << "\""
             << '\n'
             << "eventtype=";
          IDL3Traversal::PortDataTemplate<IDL3SG::Publisher>::belongs (
            p, belongs_);
          event_policy ("</publishes>");
        }

        virtual void
        traverse (IDL3SG::Consumer& c)
        {
          os << "<consumes" << '\n'
             << "consumesname=\"" << Escaped (simple_name (c)) << "\"" << '\n'
             << "eventtype=";
          IDL3Traversal::PortDataTemplate<IDL3SG::Consumer>::belongs (
            c, belongs_);
          event_policy ("</consumes>");
        }

        // A port type's repository id, quoted.
        struct TypeNameEmitter : Traversal::Type, EmitterBase
        {
          explicit
          TypeNameEmitter (std::ostream& os)
              : EmitterBase (os)
          {
          }

          virtual void
          traverse (SG::Type& t)
          {
            std::string const id (repo_id (t));
            os << "\"" << Escaped (id, &t) << "\"";
          }
        };

      private:
        void
        event_policy (char const* end_tag)
        {
          os << ">" << '\n'
             << "<eventpolicy policy=\"normal\"/>" << '\n'
             << end_tag << '\n';
        }

      private:
        unsigned long facet_tag_;
        Traversal::Belongs belongs_;
        TypeNameEmitter type_name_;
      };
    };

    // Each unconstrained interface once, then its bases.
    struct InterfaceEmitter
      : Traversal::InterfaceTemplate<SG::UnconstrainedInterface>, EmitterBase
    {
      explicit
      InterfaceEmitter (std::ostream& os)
          : EmitterBase (os)
      {
      }

      virtual void
      traverse (SG::UnconstrainedInterface& i)
      {
        if (!seen_.insert (&i).second) return;

        start_description (os, "interface", i);

        {
          Traversal::Inherits inherits;
          InterfaceIdEmitter base (os, "inheritsinterface");
          inherits.node_traverser (base);

          Traversal::InterfaceTemplate<SG::UnconstrainedInterface>::inherits (
            i, inherits);
        }

        os << "</interface>" << '\n'
           << '\n';

        Traversal::InterfaceTemplate<SG::UnconstrainedInterface>::traverse (i);
      }

    private:
      // Looked up only, never iterated: the order of the output does not
      // depend on addresses.
      std::set<SG::UnconstrainedInterface*> seen_;
    };

  private:
    CommandLine const& cl_;
    Output::Files& outputs_;
    bool written_;
  };


  void CompositionEmitter::
  document (std::ostream& os, CIDLSG::Composition& c)
  {
    os << "<?xml version=\"1.0\"?>" << '\n'
       << "<!DOCTYPE corbacomponent SYSTEM \"corbacomponent.dtd\">" << '\n'
       << '\n'
       << "<corbacomponent>" << '\n'
       << "<corbaversion>3.0</corbaversion>" << '\n';

    ids (os, c);

    os << "<componentkind>" << '\n'
       << "<session>" << '\n'
       << "<servant lifetime=\"container\"/>" << '\n'
       << "</session>" << '\n'
       << "</componentkind>" << '\n'
       << "<threading policy=\"multithread\"/>" << '\n'
       << "<configurationcomplete set=\"true\"/>" << '\n'
       << '\n';

    features<CIDLTraversal::HomeExecutor, HomeFeaturesEmitter> (os, c);
    features<CIDLTraversal::ComponentExecutor, ComponentFeaturesEmitter> (
      os, c);
    interfaces (os, c);

    os << "</corbacomponent>" << '\n';
  }

  void CompositionEmitter::
  ids (std::ostream& os, CIDLSG::Composition& c)
  {
    Traversal::Defines defines;
    CIDLTraversal::ComponentExecutor component_executor;
    CIDLTraversal::HomeExecutor home_executor;
    CIDLTraversal::Implements implements;
    ComponentIdEmitter component (os, "componentrepid");
    HomeIdEmitter home (os, "homerepid");

    defines.node_traverser (component_executor);
    defines.node_traverser (home_executor);
    component_executor.edge_traverser (implements);
    home_executor.edge_traverser (implements);
    implements.node_traverser (component);
    implements.node_traverser (home);

    names (c, defines);
  }

  template <typename Executor, typename Features>
  void CompositionEmitter::
  features (std::ostream& os, CIDLSG::Composition& c)
  {
    Traversal::Defines defines;
    Executor executor;
    CIDLTraversal::Implements implements;
    Features features (os);
    Traversal::Inherits inherits;

    defines.node_traverser (executor);
    executor.edge_traverser (implements);
    implements.node_traverser (features);
    features.edge_traverser (inherits);
    inherits.node_traverser (features);

    names (c, defines);
  }

  // The component's supported interfaces, those of its provides and uses
  // ports, then the home's supported interfaces; inheritance of the
  // component and the home is not followed.
  void CompositionEmitter::
  interfaces (std::ostream& os, CIDLSG::Composition& c)
  {
    Traversal::Defines defines;
    CIDLTraversal::ComponentExecutor component_executor;
    CIDLTraversal::HomeExecutor home_executor;
    CIDLTraversal::Implements implements;
    IDL3Traversal::Component component;
    IDL3Traversal::Home home;
    Traversal::Supports supports;
    Traversal::Defines component_defines;
    IDL3Traversal::PortTemplate<IDL3SG::Provider> provider;
    IDL3Traversal::PortTemplate<IDL3SG::User> user;
    Traversal::Belongs belongs;
    InterfaceEmitter interface_emitter (os);
    Traversal::Inherits inherits;

    defines.node_traverser (component_executor);
    defines.node_traverser (home_executor);
    component_executor.edge_traverser (implements);
    home_executor.edge_traverser (implements);
    implements.node_traverser (component);
    implements.node_traverser (home);

    component.edge_traverser (supports);
    component.edge_traverser (component_defines);
    home.edge_traverser (supports);
    supports.node_traverser (interface_emitter);

    component_defines.node_traverser (provider);
    component_defines.node_traverser (user);
    provider.edge_traverser (belongs);
    user.edge_traverser (belongs);
    belongs.node_traverser (interface_emitter);

    interface_emitter.edge_traverser (inherits);
    inherits.node_traverser (interface_emitter);

    names (c, defines);
  }
}

void DescriptorGenerator::
options (CL::Description& d)
{
  d.options.push_back (CL::OptionDescription (
    "desc-file-suffix",
    "suffix",
    "Use provided suffix instead of default '.ccd' when constructing name of "
    "descriptor file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "desc-file-regex",
    "regex",
    "Use provided regular expression when constructing name of descriptor "
    "file.",
    true));
}

bool DescriptorGenerator::
generate (CommandLine const& cl,
          SG::TranslationUnit& tu,
          Output::Files& outputs)
{
  Traversal::TranslationUnit unit;
  Traversal::ContainsPrincipal contains_principal;
  Traversal::TranslationRegion region;
  Traversal::Includes includes;
  Traversal::ContainsRoot contains_root;
  Traversal::ScopeTemplate<SG::Root> root;
  Traversal::Defines defines;
  Traversal::Module module;
  CompositionEmitter composition (cl, outputs);

  unit.edge_traverser (contains_principal);
  contains_principal.node_traverser (region);
  region.edge_traverser (includes);
  includes.node_traverser (region);
  region.edge_traverser (contains_root);
  contains_root.node_traverser (root);
  root.edge_traverser (defines);
  defines.node_traverser (module);
  defines.node_traverser (composition);
  module.edge_traverser (defines);

  unit.traverse (tu);

  return composition.written ();
}
