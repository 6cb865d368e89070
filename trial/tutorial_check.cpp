// TutorialCheck: tutorial mode from the tutorial scene's first frame to its end.
#include "trial/tutorial_check.hpp"

void TutorialCheck::on_start() {
  mee = this;
  inTutorialMoode = true;
  HelpCount = 0;
}

void TutorialCheck::on_destroy() {
  if (mee.get() != this) return;
  inTutorialMoode = false;
  mee = nullptr;
}
