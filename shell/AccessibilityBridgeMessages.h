#pragma once

// Keeps the program's error output for faults. Qt's AT-SPI bridge holds each key for the
// screen reader's answer, a tenth of a second at most, and when the answer is late (the reader
// busy with a window that just opened or closed) it delivers the key itself and prints
// "QSpiApplication::keyEventError ... NoReply": the key is not lost, and the message is
// dropped. Every other message goes on to the handler before. Installed once, at start.
void DropLateScreenReaderKeyReplies();
