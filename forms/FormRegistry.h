// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace torvella::forms {

class Form;

// The forms of the program, one instance each, reached by name and loaded on their first
// reference. None is destroyed before the program ends.
class FormRegistry {
  public:
    FormRegistry() = default;
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;
    ~FormRegistry();

    void Register(const QString& name, std::function<std::unique_ptr<Form>()> factory);
    // The first reference creates the form, marks it loaded and runs its Form_Load within
    // the current event. A reference made while the form is being created or loaded
    // returns that same form.
    Form& Get(const QString& name);
    template <class T>
    T& Get(const QString& name) {
        return static_cast<T&>(Get(name));
    }
    bool IsLoaded(const QString& name) const;
    // In load order; forms loaded by fn itself are visited too.
    void ForEachLoaded(const std::function<void(Form&)>& fn);

  private:
    friend class Form;

    struct Entry {
        std::function<std::unique_ptr<Form>()> factory;
        Form* form = nullptr;
        bool creating = false;
    };

    // Called by every Form's constructor: the form being created by the innermost factory
    // becomes reachable before its own constructor body runs.
    void Adopt(Form& form);
    Entry& Find(const QString& name);
    Form& Create(const QString& name, Entry& entry);

    std::map<QString, Entry> entries_;
    std::vector<QString> creating_;
    std::vector<std::unique_ptr<Form>> loaded_;
};

}  // namespace torvella::forms
