// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QRgb>
#include <QSize>
#include <QString>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/Font.h"
#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/Stage.h"

namespace torvella::forms {

// Colours that no control in the tests uses, so a pixel tells what lies under it.
struct TestColours {
    static constexpr QRgb kBack = qRgb(48, 48, 48);
    static constexpr QRgb kLetterbox = qRgb(0, 96, 0);
};

// A form that writes its events into a shared log, so tests can check what ran and in
// which order.
class RecordingForm : public Form {
  public:
    RecordingForm(Runtime& runtime, Stage& stage, QRect client, std::vector<std::string>& log,
                  std::string name)
        : Form(runtime, stage, client, TestColours::kBack), log_(log), name_(std::move(name)) {}

    void Form_Load() override {
        log_.push_back(name_ + ".Load");
        if (onLoad) {
            onLoad();
        }
    }
    void Form_Activate() override { log_.push_back(name_ + ".Activate"); }
    void Form_MouseMove() override { log_.push_back(name_ + ".MouseMove"); }
    void Bind() override {
        ++binds;
        if (onBind) {
            onBind();
        }
    }

    // A hook that logs "<form>.<what>".
    std::function<void()> Logs(const std::string& what) {
        return [this, what] { log_.push_back(name_ + "." + what); };
    }

    std::function<void()> onLoad;
    std::function<void()> onBind;
    int binds = 0;

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

// One runtime, one 1024 x 768 stage, and forms made on demand. Message boxes and run-time
// errors are recorded instead of shown; so is the end of the program.
class FormsFixture : public ::testing::Test {
  protected:
    static constexpr int kStageWidth = 15360;
    static constexpr int kStageHeight = 11520;

    FormsFixture() {
        runtime.SetMessageBoxObserver([this](const QString& text) { boxes.push_back(text); });
    }

    // Registers, loads and shows a form covering the client rectangle of the stage.
    RecordingForm& ShownForm(const std::string& name, QRect client) {
        RecordingForm& form = LoadedForm(name, client);
        form.Show();
        return form;
    }

    RecordingForm& LoadedForm(const std::string& name, QRect client) {
        const QString key = QString::fromStdString(name);
        runtime.Forms().Register(key, [this, client, name] {
            return std::make_unique<RecordingForm>(runtime, stage, client, log, name);
        });
        return runtime.Forms().Get<RecordingForm>(key);
    }

    // The widget pixel at a point given in a form's twips.
    QPoint Pixel(Form& form, QPointF twips) const {
        return stage.ToPixels(twips + form.ClientTwips().topLeft()).toPoint();
    }

    void Press(Form& form, QPointF twips) {
        QTest::mousePress(&stage, Qt::LeftButton, Qt::NoModifier, Pixel(form, twips));
    }
    void Release(Form& form, QPointF twips) {
        QTest::mouseRelease(&stage, Qt::LeftButton, Qt::NoModifier, Pixel(form, twips));
    }
    void Click(Form& form, QPointF twips) {
        Press(form, twips);
        Release(form, twips);
    }
    void MoveTo(Form& form, QPointF twips) { QTest::mouseMove(&stage, Pixel(form, twips)); }

    // A family that scripts/install-deps.sh installs.
    static Font Sans(double points = 12) { return {QStringLiteral("DejaVu Sans"), points}; }

    std::vector<int> ends;
    std::vector<QString> boxes;
    std::vector<std::string> log;
    Runtime runtime{[this](int status) { ends.push_back(status); }};
    Stage stage{runtime, QSize(kStageWidth, kStageHeight), TestColours::kLetterbox};
};

}  // namespace torvella::forms
