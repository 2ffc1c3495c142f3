// vellumix: converts Word documents into tagged, accessible PDF.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argv;
  std::fputs(
      "usage: vellumix convert DOC.docx [-o OUT.pdf]\n"
      "Converts a Word document into a tagged, accessible PDF.\n",
      argc > 1 ? stderr : stdout);
  return argc > 1 ? 2 : 0;
}
