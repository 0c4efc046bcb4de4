/*
 * Writes the two fixed parts of a generated port function. port_lookup stops inside the template
 * argument list of the activator's type, the caller writes the arguments, and port_activation
 * continues from the closing bracket. Neither part writes the final return or the function's
 * closing brace, so the caller must.
 */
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
    os << result << '\n'
       << component << "_Servant::" << operation << n << "_i (\n"
       << ENV_SINGLE_ARG_DECL << ")\n"
       << THROW_SPEC_SYSTEM << '\n'
       << "{" << result << " ret =\n"
          "this->" << lookup << " (\"" << n << "\");\n"
          "if (! ::CORBA::is_nil (ret))\n"
          "{" "return ret;" "}" "VANTO::Port_Activator_T<\n";
  }

  void
  port_activation (std::ostream& os,
                   SG::SimpleName const& n,
                   char const* kind,
                   char const* executor,
                   std::function<void ()> const& nil,
                   std::function<void ()> const& repo_id)
  {
    // The object id joins instance and port: instance a and port p give "a_p". The activator and
    // the reference must carry the same id, and the activator is registered before the reference
    // is made.
    os << "  >\n"
          "MACRO_MADNESS_TYPEDEF;\n"
          "KESTO_CString obj_id (this->ins_name_);"
          "obj_id += \"_" << n << "\";\n"
          "KESTO_NEW_THROW_EX ( \n"
          "  tmp,\n"
          "  MACRO_MADNESS_TYPEDEF (\n"
          "    obj_id.c_str (),\n"
          "    \"" << n << "\",\n"
          "    VANTO::Port_Activator::" << kind << ",\n"
          "    " << executor << ",\n"
          "    this->context_,\n"
          "    this),\n"
          "  CORBA::NO_MEMORY ());\n"
          "VANTO::Servant_Activator *sa = \n"
          "this->container_->ports_servant_activator ();\n"
          "if (!sa->register_port_activator (tmp))\n"
          "{" "return "; nil (); os << "::_nil ();" "}"
          "::CORBA::Object_var obj =\n"
          "  this->container_->generate_reference (\n"
          "    obj_id.c_str (),\n"
          "    "; repo_id (); os << ",\n"
          "    VANTO::Container::Facet_Consumer\n"
          "    " << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (";
    // nil is called for the second time here, so it must be repeatable and write to this same
    // stream.
    nil (); os << "::_nil ());\n";
  }
}
