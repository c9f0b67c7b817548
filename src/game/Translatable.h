#pragma once

// Marks a text the player reads, for the translators' tools (lupdate); the
// window translates it where it shows it (QCoreApplication::translate with the
// same context). Outside Qt the marks are the plain text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
