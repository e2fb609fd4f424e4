// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

using FormRegistryTest = FormsFixture;

// Registering only stores the factory. The first Get runs it and logs Load; the second Get returns
// the same object without a second call, and the form stays hidden.
TEST_F(FormRegistryTest, LoadsAFormOnItsFirstReferenceOnly) {
    int made = 0;
    runtime.Forms().Register("Bar", [&] {
        ++made;
        return std::make_unique<RecordingForm>(runtime, stage, QRect(0, 0, 1500, 1500), log, "Bar");
    });
    EXPECT_FALSE(runtime.Forms().IsLoaded("Bar"));
    Form& first = runtime.Forms().Get("Bar");
    Form& second = runtime.Forms().Get("Bar");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(runtime.Forms().IsLoaded("Bar"));
    EXPECT_EQ(log, std::vector<std::string>{"Bar.Load"});
    EXPECT_FALSE(first.Visible());
}

// onLoad runs inside the first Get. By then the registry already reports the form as loaded and
// hands back the same object, without calling the factory again.
TEST_F(FormRegistryTest, AReferenceDuringLoadReturnsTheFormBeingLoaded) {
    Form* seen = nullptr;
    runtime.Forms().Register("Bar", [&] {
        auto form =
            std::make_unique<RecordingForm>(runtime, stage, QRect(0, 0, 1500, 1500), log, "Bar");
        form->onLoad = [&] {
            EXPECT_TRUE(runtime.Forms().IsLoaded("Bar"));
            seen = &runtime.Forms().Get("Bar");
        };
        return form;
    });
    Form& bar = runtime.Forms().Get("Bar");
    EXPECT_EQ(seen, &bar);
    EXPECT_EQ(log, std::vector<std::string>{"Bar.Load"});
}

// A form whose constructor reaches itself through the registry, as a window's
// initialisation may through a model callback.
class SelfReferringForm : public Form {
  public:
    SelfReferringForm(Runtime& runtime, Stage& stage, Form*& seen)
        : Form(runtime, stage, QRect(0, 0, 1500, 1500), TestColours::kBack) {
        // Runs before the factory has returned, so the registry must already know the form being
        // built.
        seen = &runtime.Forms().Get("Self");
    }
};

TEST_F(FormRegistryTest, AReferenceDuringCreationReturnsTheFormBeingCreated) {
    Form* seen = nullptr;
    int made = 0;
    runtime.Forms().Register("Self", [&] {
        ++made;
        return std::make_unique<SelfReferringForm>(runtime, stage, seen);
    });
    Form& self = runtime.Forms().Get("Self");
    EXPECT_EQ(seen, &self);
    EXPECT_EQ(made, 1);
}

// C is loaded first, then B, whose Load loads A. The expected order C, B, A shows that a form
// counts as loaded before its own Load finishes, so A comes after B.
TEST_F(FormRegistryTest, VisitsLoadedFormsInLoadOrder) {
    for (const char* name : {"A", "B", "C"}) {
        runtime.Forms().Register(name, [this, name] {
            auto form =
                std::make_unique<RecordingForm>(runtime, stage, QRect(0, 0, 1500, 1500), log, name);
            if (std::string(name) == "B") {
                form->onLoad = [this] { runtime.Forms().Get("A"); };
            }
            return form;
        });
    }
    runtime.Forms().Get("C");
    runtime.Forms().Get("B");
    std::vector<Form*> visited;
    runtime.Forms().ForEachLoaded([&](Form& form) { visited.push_back(&form); });
    // The extra Get calls return forms that are already loaded, so they do not change the order
    // visited.
    EXPECT_EQ(visited, (std::vector<Form*>{&runtime.Forms().Get("C"), &runtime.Forms().Get("B"),
                                           &runtime.Forms().Get("A")}));
}

// A form that fails half-way through its construction, after its base part exists.
class FlakyForm : public RecordingForm {
  public:
    FlakyForm(Runtime& runtime, Stage& stage, std::vector<std::string>& log, bool fail)
        : RecordingForm(runtime, stage, QRect(0, 0, 1500, 1500), log, "Flaky") {
        if (fail) {
            // Throws after the base constructor has run but before the form is finished.
            throw std::runtime_error("Out of memory");
        }
    }
};

TEST_F(FormRegistryTest, AFormWhoseConstructorFailedIsNotLoaded) {
    bool fail = true;
    // The factory reads fail by reference, so setting it to false changes the next call.
    runtime.Forms().Register(
        "Flaky", [&] { return std::make_unique<FlakyForm>(runtime, stage, log, fail); });
    EXPECT_THROW(runtime.Forms().Get("Flaky"), std::runtime_error);
    // After the throw the name is not loaded, so the next Get calls the factory again. Only that
    // second attempt logs a Load.
    EXPECT_FALSE(runtime.Forms().IsLoaded("Flaky"));
    fail = false;
    runtime.Forms().Get("Flaky");
    EXPECT_EQ(log, std::vector<std::string>{"Flaky.Load"});
}

}  // namespace
}  // namespace torvella::forms
