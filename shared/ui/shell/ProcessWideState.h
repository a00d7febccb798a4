#pragma once

// What stays process-wide, and why. Everything else a program uses (the instruments, the
// documents, the settings it carries) is owned by its application object and handed over.
//
// - The clock (Clock::Current): the card classes, the serial monitor and the dialogs' timers all
//   read the time deep inside their protocol loops; one replaceable clock lets a test drive every
//   one of them at once without threading a clock through each call.
// - The prompt service (PromptService::Current): message boxes come from any layer, including
//   code that has no window at hand; tests answer them all in one place.
// - The recovery store (RecoveryStore::Current): one folder per running program, shared by all
//   its documents, whose lifetime is the process's.
// - The instrument message sink (SetInstrumentMessageSink): the serial line's one box ("Erreur
//   fonction BuildCommDCB") is raised below the meter link, from a monitor that knows nothing of
//   its owner; it goes through the prompt service like every other box.
// - The text lookup (SetTextLookup): reasons and advice are composed deep in the layers without
//   Qt, from any thread; the window layer gives them its catalogue once at start.

#include "shared/core/Clock.h"
#include "shared/core/TranslateText.h"
#include "shared/instruments/InstrumentMessages.h"
#include "shared/ui/framework/Prompt.h"
#include "shared/ui/shell/RecoveryStore.h"
