// The dynamical groups of the comets and minor planets as the program names
// them: the command line's words (--groups, and Copy view as command), the
// legend's and the tooltips' names in the application's language.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstddef>

#include "ephemeris/dynamical_group.h"

namespace orvalen {

struct GroupText {
  DynamicalGroup group;
  const char* word;        // the command line's, e.g. "near-earth"
  const char* objectName;  // the legend's check, e.g. "nearEarthGroup"
  const char* name;        // English, translated in the context orvalen::GroupNames
};

// In DynamicalGroup's order, which is the legend's.
inline constexpr std::array<GroupText, DynamicalGroupCount> GroupTexts{{
    {DynamicalGroup::NearEarth, "near-earth", "nearEarthGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Near-Earth objects")},
    {DynamicalGroup::MarsCrosser, "mars-crossers", "marsCrosserGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Mars-crossers")},
    {DynamicalGroup::InnerMainBelt, "inner-belt", "innerBeltGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Inner main belt")},
    {DynamicalGroup::MiddleMainBelt, "middle-belt", "middleBeltGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Middle main belt")},
    {DynamicalGroup::OuterMainBelt, "outer-belt", "outerBeltGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Outer main belt")},
    {DynamicalGroup::Hilda, "hildas", "hildaGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Hildas")},
    {DynamicalGroup::JupiterTrojan, "trojans", "trojanGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Jupiter Trojans")},
    {DynamicalGroup::BeyondJupiter, "beyond-jupiter", "beyondJupiterGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Beyond Jupiter")},
    {DynamicalGroup::Other, "other", "otherGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Other minor planets")},
    {DynamicalGroup::Comet, "comets", "cometGroup",
     QT_TRANSLATE_NOOP("orvalen::GroupNames", "Comets")},
}};

// The group's name in the application's language (installTranslation).
inline QString groupName(DynamicalGroup group) {
  return QCoreApplication::translate("orvalen::GroupNames",
                                     GroupTexts[static_cast<std::size_t>(group)].name);
}

}  // namespace orvalen
