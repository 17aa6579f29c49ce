#pragma once

#include "shell/framework/ColorRef.h"
#include "shell/framework/ColorSample.h"
#include "shell/framework/TemplateDialog.h"

// A settings dialog with colour samples: fields painted in a colour, each with a "Change"
// button that opens the colour chooser. The platform redraws the fields in its own colours
// now and then, so the samples are painted again from one refresh timer: 30 ms after the
// dialog starts, 10 ms after "Change", then every second, since each timer message starts
// the timer again. OK and Cancel stop it before the dialog closes.
class ColorSampleDialog : public framework::TemplateDialog {
    Q_OBJECT

public:
    unsigned timerId = 0; // identifier the refresh timer was last started with

protected:
    ColorSampleDialog(int templateId, unsigned sampleTimer, QWidget* parent);

    // Starts (or restarts) the refresh timer; the dialog starts it with 30 ms at the end of
    // its initialisation.
    void StartSampleTimer(int milliseconds);
    // The "Change" step: the chooser opens on the colour; a confirmed choice replaces it and
    // is painted at once. Either way the samples are refreshed soon after.
    void ChangeColor(framework::ColorRef& color, framework::ColorSample& sample);
    virtual void PaintSamples() = 0;

    void OnOK() override;
    void OnCancel() override;
    void OnTimer(unsigned id) override;

private:
    unsigned sampleTimer;
};
