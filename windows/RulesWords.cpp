// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/RulesWords.h"

#include <QCoreApplication>

#include "rules/Ledger.h"

namespace torvella {
namespace {

// QCoreApplication::translate finds the text by its exact bytes under the context, and gives back
// the English text when no translation matches.
QString Translated(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str());
}

// "NAME\rDESCRIPTION", each part under its own context.
QString TwoLines(const char* nameContext, const char* lineContext, const std::string& info) {
    // Only the first '\r' splits: for "A\rB\rC" the name is "A" and "B\rC" is looked up as one
    // description.
    const std::size_t breakAt = info.find('\r');
    if (breakAt == std::string::npos) {
        // Without a break the whole text is looked up as a name, under nameContext only.
        return Translated(nameContext, info);
    }
    // The '\r' goes back between the translated halves, so a Label still draws them as two lines.
    return Translated(nameContext, info.substr(0, breakAt)) + QLatin1Char('\r') +
           Translated(lineContext, info.substr(breakAt + 1));
}

}  // namespace

QString RulesWords::ResourceName(std::size_t resource) {
    // at() throws std::out_of_range for an index past the table instead of reading beyond it.
    return QCoreApplication::translate("Resources", Ledger::kNames.at(resource));
}

QString RulesWords::BuildingName(const std::string& name) {
    return Translated("Buildings", name);
}

QString RulesWords::BuildingInfo(const std::string& info) {
    return TwoLines("Buildings", "Buildings", info);
}

QString RulesWords::ResourceInfo(const std::string& info) {
    // Resource names and resource descriptions sit under two different contexts, so a translation
    // must be filed under each.
    return TwoLines("Resources", "Ressource", info);
}

QString RulesWords::Message(const std::string& text) {
    return Translated("MessageBox", text);
}

}  // namespace torvella
