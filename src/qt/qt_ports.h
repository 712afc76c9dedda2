#pragma once

namespace qv {

// Message boxes, printing and the desktop's browser and document opener, done with Qt.
void InstallQtPorts();

// At the end of the program, before Qt goes: gives the viewers of the documents handed to the
// desktop's opener in the last moments the time to read them, so that the folder they were written
// into may go. Waits a few seconds at most, and only where a document was opened just before.
void WaitForDocumentViewers();

}  // namespace qv
