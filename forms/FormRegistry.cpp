// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/FormRegistry.h"

#include <utility>

#include "forms/Form.h"

namespace torvella::forms {

// Each pop_back destroys the newest form while every form loaded before it still exists.
FormRegistry::~FormRegistry() {
    // A form may refer to those loaded before it: take them down in reverse load order.
    while (!loaded_.empty()) {
        loaded_.pop_back();
    }
}

void FormRegistry::Register(const QString& name, std::function<std::unique_ptr<Form>()> factory) {
    // operator[] adds the entry on first registration; registering a name again replaces only its
    // factory and leaves any form already made in place.
    entries_[name].factory = std::move(factory);
}

Form& FormRegistry::Get(const QString& name) {
    Entry& entry = Find(name);
    // The pointer is set either once the form is loaded or, earlier, by Adopt during its
    // construction, so a reference from inside its own constructor or Form_Load gets the same
    // object.
    if (entry.form != nullptr) {
        return *entry.form;
    }
    // Still creating with no pointer means the factory reached this name again before the Form
    // constructor ran Adopt, so there is no object to return.
    if (entry.creating) {
        qFatal("FormRegistry: form %s is referenced before it exists", qPrintable(name));
    }
    // Create has already moved the form into loaded_ and cleared creating, so IsLoaded is true and
    // Get returns this form while Form_Load runs.
    Form& form = Create(name, entry);
    form.Form_Load();
    return form;
}

bool FormRegistry::IsLoaded(const QString& name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.form != nullptr && !found->second.creating;
}

void FormRegistry::ForEachLoaded(const std::function<void(Form&)>& fn) {
    // An index rather than iterators: fn may load forms, and each push_back onto loaded_ can
    // reallocate it; the size is read anew each round, so new forms are visited too.
    for (std::size_t index = 0; index < loaded_.size(); ++index) {
        fn(*loaded_[index]);
    }
}

Form& FormRegistry::Create(const QString& name, Entry& entry) {
    entry.creating = true;
    // A stack: a factory that gets another unloaded form pushes that name above this one, and
    // Adopt serves the innermost.
    creating_.push_back(name);
    std::unique_ptr<Form> created;
    try {
        created = entry.factory();
    } catch (...) {
        // A form whose constructor failed does not exist: no one may reach the remains.
        creating_.pop_back();
        entry.creating = false;
        // Clears any pointer Adopt set to the destroyed object; the entry stays registered, so a
        // later Get runs the factory again.
        entry.form = nullptr;
        throw;
    }
    creating_.pop_back();
    entry.creating = false;
    // The same object Adopt may already have recorded; ownership now passes to loaded_.
    entry.form = created.get();
    loaded_.push_back(std::move(created));
    return *entry.form;
}

void FormRegistry::Adopt(Form& form) {
    if (!creating_.empty()) {
        Entry& entry = Find(creating_.back());
        // Keeps the first adoption, so a later Form built while this name is innermost does not
        // replace it.
        if (entry.form == nullptr) {
            entry.form = &form;
        }
    }
}

FormRegistry::Entry& FormRegistry::Find(const QString& name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        // qFatal ends the program, so Find never returns for an unregistered name.
        qFatal("FormRegistry: no form is registered as %s", qPrintable(name));
    }
    return found->second;
}

}  // namespace torvella::forms
