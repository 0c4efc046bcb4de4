#include "ServantSource/PortActivation.hpp"

namespace ServantSource
{
  using namespace Text;

  void
  port_lookup (std::ostream& os,
               SG::SimpleName const& component,
               char const* result,
               char const* operation,
               SG::SimpleName const& n,
               char const* lookup)
  {
    os << result << std::endl
       << component << "_Servant::" << operation << n << "_i (" << std::endl
       << ENV_SINGLE_ARG_DECL << ")" << std::endl
       << THROW_SPEC_SYSTEM << std::endl
       << "{" << result << " ret =" << std::endl
       << "this->" << lookup << " (\"" << n << "\");" << std::endl
       << "if (! ::CORBA::is_nil (ret))" << std::endl
       << "{" << "return ret;" << "}" << "VANTO::Port_Activator_T<"
       << std::endl;
  }

  void
  port_activation (std::ostream& os,
                   SG::SimpleName const& n,
                   char const* kind,
                   char const* executor,
                   std::function<void ()> const& nil,
                   std::function<void ()> const& repo_id)
  {
    os << "  >" << std::endl
       << "MACRO_MADNESS_TYPEDEF;" << std::endl
       << "KESTO_CString obj_id (this->ins_name_);"
       << "obj_id += \"_" << n << "\";" << std::endl
       << "KESTO_NEW_THROW_EX ( " << std::endl
       << "  tmp," << std::endl
       << "  MACRO_MADNESS_TYPEDEF (" << std::endl
       << "    obj_id.c_str ()," << std::endl
       << "    \"" << n << "\"," << std::endl
       << "    VANTO::Port_Activator::" << kind << "," << std::endl
       << "    " << executor << "," << std::endl
       << "    this->context_," << std::endl
       << "    this)," << std::endl
       << "  CORBA::NO_MEMORY ());" << std::endl
       << "VANTO::Servant_Activator *sa = " << std::endl
       << "this->container_->ports_servant_activator ();" << std::endl
       << "if (!sa->register_port_activator (tmp))" << std::endl
       << "{" << "return "; nil (); os << "::_nil ();" << "}"
       << "::CORBA::Object_var obj =" << std::endl
       << "  this->container_->generate_reference (" << std::endl
       << "    obj_id.c_str ()," << std::endl
       << "    "; repo_id (); os << "," << std::endl
       << "    VANTO::Container::Facet_Consumer" << std::endl
       << "    " << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (";
    nil (); os << "::_nil ());" << std::endl;
  }
}
