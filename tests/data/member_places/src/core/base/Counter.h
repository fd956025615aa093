/*
 * Declares a class without data whose two methods are defined elsewhere.
 */
#pragma once

class Counter
{
public:
    void add();
    void reset();
};
