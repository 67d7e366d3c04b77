#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Element.h"

namespace ink {

/// The asset that holds the template with this path.
std::string TemplateFile(std::string_view path);

/// The paths of all templates that stand alone. One in a folder named "parts" only makes sense inside
/// another.
std::vector<std::string> WholeTemplates();

/// The template's root with every include, parameter, repeat, condition and style resolved, so that only
/// nodes, components and their data are left. Each piece still knows the line where it was written.
Element ExpandTemplate(std::string_view path);

}  // namespace ink
