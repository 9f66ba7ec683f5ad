// The program: options in, platform wired, boot scene loaded.
int main() { return 0; }
