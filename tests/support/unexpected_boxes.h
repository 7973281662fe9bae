// No test waits on a box it did not ask for: a question put through the program's prompts
// with no answers scripted, or a toolkit box opened past them, fails the test at once and
// is answered as if cancelled.
#pragma once

class Prompts;

// Installed by the tests' main for the whole run: the prompts in use while no test has
// installed its own, and a watch on the application that fails a test and closes any
// modal toolkit box (message, input, file, colour, font, printer, page setup) it opens.
void refuseUnexpectedBoxes();

// Installs `p` as the program's prompts (nullptr: the Qt boxes) and gives back the
// prompts the tests had installed before, to be put back in their turn.
Prompts* installTestPrompts(Prompts* p);

// For the tests of the toolkit's boxes themselves: while it lives, the program's prompts
// are the real Qt boxes and the toolkit boxes that open are left to the test.
class RealBoxes {
public:
    RealBoxes();
    ~RealBoxes();
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

private:
    Prompts* previous_;
};
