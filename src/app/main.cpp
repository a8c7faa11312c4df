#include <cstdio>

int main(int, char**) {
    std::puts("carmerge: nothing to play yet");
    return 0;
}
