a = x
b =
    l1
    l2
