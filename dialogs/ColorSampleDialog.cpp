/*
 * Keeps the samples painted through one timer. Each start reuses the identifier given to the
 * constructor, so a new delay replaces the pending one.
 */
#include "dialogs/ColorSampleDialog.h"

#include "resources/DialogTemplates.h"

ColorSampleDialog::ColorSampleDialog(int templateId, unsigned sampleTimer, QWidget* parent)
    : TemplateDialog(resources::LoadDialog(templateId), parent), sampleTimer(sampleTimer) {}

void ColorSampleDialog::StartSampleTimer(int milliseconds) {
    // Remembered so that OK and Cancel stop the timer that was actually started; it is 0 before
    // the first start.
    timerId = sampleTimer;
    SetTimer(timerId, milliseconds);
}

void ColorSampleDialog::ChangeColor(framework::ColorRef& color, framework::ColorSample& sample) {
    if (framework::ColorSample::ChooseColor(color)) {
        sample.Paint(color);
    }
    StartSampleTimer(10);
}

void ColorSampleDialog::OnOK() {
    KillTimer(timerId);
    TemplateDialog::OnOK();
}

void ColorSampleDialog::OnCancel() {
    KillTimer(timerId);
    TemplateDialog::OnCancel();
}

void ColorSampleDialog::OnTimer(unsigned /*id*/) {
    PaintSamples();
    StartSampleTimer(1000);
}
