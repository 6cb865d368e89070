// bikegame: the game's executable (headless runs for now).
int main() { return 0; }
