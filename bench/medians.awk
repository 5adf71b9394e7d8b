# Shared by the start-up benchmarks. Reads lines of "PROGRAM VALUE...": `order` holds the
# programs in the order they first came (`programs` of them), and median(p, column) gives the
# median of program p's values in that column of its lines (2 is the first value).
!($1 in lines) { order[++programs] = $1 }
{
    k = ++lines[$1]
    for (column = 2; column <= NF; column++) value[$1, column, k] = $column
}

function median(p, column,    sorted, count, i, j, t) {
    count = lines[p]
    for (i = 1; i <= count; i++) sorted[i] = value[p, column, i]
    for (i = 1; i <= count; i++)
        for (j = i + 1; j <= count; j++)
            if (sorted[j] < sorted[i]) { t = sorted[i]; sorted[i] = sorted[j]; sorted[j] = t }
    return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
}
