#pragma once

namespace vex {

class CVexView;

// "Caractéristiques de la diode...": the characteristics dialog of the view's document; the
// views redraw as its choices change.
void RunDiodeDialog(CVexView& view);

}  // namespace vex
