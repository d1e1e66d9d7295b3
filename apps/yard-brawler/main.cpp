#include <cstdio>

int main() {
    std::puts("Yard Brawler");
    return 0;
}
