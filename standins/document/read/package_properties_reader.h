// Reading the theme, settings and document properties parts.
#pragma once

#include <pugixml.hpp>

namespace standins::document {

struct AppProperties;
struct CoreProperties;
struct Settings;
struct Theme;

/// a:theme: its font scheme and colour scheme.
void ReadTheme(const pugi::xml_node& theme, Theme& into);
/// w:settings: headers, tabs, protection and the colour mapping of the theme.
void ReadSettings(const pugi::xml_node& settings, Settings& into, Theme& theme);
/// docProps/core.xml.
void ReadCoreProperties(const pugi::xml_node& core, CoreProperties& into);
/// docProps/app.xml.
void ReadAppProperties(const pugi::xml_node& app, AppProperties& into);
/// docProps/custom.xml.
void ReadCustomProperties(const pugi::xml_node& custom, Settings& into);

}  // namespace standins::document
