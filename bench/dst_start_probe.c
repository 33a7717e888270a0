/* The least a command-line reader of a DST design has to do, as a whole process: read the
 * file into memory, decode every 3-byte record with lookup tables into a table of positions,
 * count the colour changes, take the extent and print one line. bench_startup runs `hoop info`
 * and `hoop summary` against this. Plain C, the C library alone. */
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

struct record
{
    int32_t x, y;
    uint8_t b2;
};

static int8_t dx[3][256], dy[3][256];

/* Bits of each byte and the move they stand for, as the format lays them out. */
static void make_tables(void)
{
    static const struct
    {
        int byte, bit, x, y;
    } bits[] = {
        {0, 0, 1, 0},
        {0, 1, -1, 0},
        {0, 2, 9, 0},
        {0, 3, -9, 0},
        {0, 7, 0, 1},
        {0, 6, 0, -1},
        {0, 5, 0, 9},
        {0, 4, 0, -9},
        {1, 0, 3, 0},
        {1, 1, -3, 0},
        {1, 2, 27, 0},
        {1, 3, -27, 0},
        {1, 7, 0, 3},
        {1, 6, 0, -3},
        {1, 5, 0, 27},
        {1, 4, 0, -27},
        {2, 2, 81, 0},
        {2, 3, -81, 0},
        {2, 5, 0, 81},
        {2, 4, 0, -81},
    };
    for (int v = 0; v < 256; ++v) {
        for (size_t i = 0; i < sizeof bits / sizeof bits[0]; ++i) {
            if (v & (1 << bits[i].bit)) {
                dx[bits[i].byte][v] += (int8_t)bits[i].x;
                dy[bits[i].byte][v] += (int8_t)bits[i].y;
            }
        }
    }
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: dst_start_probe FILE.dst\n");
        return 2;
    }
    const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_size < 523) {
        fprintf(stderr, "%s: cannot read a design\n", argv[1]);
        return 1;
    }
    const size_t size = (size_t)st.st_size;
    uint8_t* bytes = malloc(size);
    size_t got = 0;
    while (bytes != NULL && got < size) {
        const ssize_t n = read(fd, bytes + got, size - got);
        if (n <= 0) {
            break;
        }
        got += (size_t)n;
    }
    close(fd);
    if (bytes == NULL || got != size) {
        fprintf(stderr, "%s: cannot read a design\n", argv[1]);
        return 1;
    }
    make_tables();
    const size_t n = (size - 519) / 3;
    struct record* table = malloc(n * sizeof *table);
    if (table == NULL) {
        return 1;
    }
    int32_t x = 0, y = 0, left = 0, right = 0, top = 0, bottom = 0, colors = 1;
    const uint8_t* r = bytes + 512;
    for (size_t i = 0; i < n; ++i, r += 3) {
        x += dx[0][r[0]] + dx[1][r[1]] + dx[2][r[2]];
        y += dy[0][r[0]] + dy[1][r[1]] + dy[2][r[2]];
        table[i].x = x;
        table[i].y = y;
        table[i].b2 = r[2];
        left = x < left ? x : left;
        right = x > right ? x : right;
        top = -y < top ? -y : top;
        bottom = -y > bottom ? -y : bottom;
        colors += r[2] == 0xC3;
    }
    printf("{\"file\": \"%s\", \"stitches\": %zu, \"colors\": %d, \"width\": %.1f, "
           "\"height\": %.1f, \"last\": [%d, %d]}\n",
        argv[1], n, colors, (right - left) / 10.0, (bottom - top) / 10.0,
        n > 0 ? table[n - 1].x : 0, n > 0 ? table[n - 1].y : 0);
    free(table);
    free(bytes);
    return 0;
}
