/*
 * Declares the functions that the built-in command table points to. They share one signature so
 * that each fits the run pointer of Command; with no return value, they write results to the
 * context's stream and report failure by throwing.
 */
#pragma once

#include <string>
#include <vector>

#include "Commands.h"

// The commands, one function each; the arguments are the words after the command's name.
namespace dvn::dvnctl::handlers {

using Words = std::vector<std::string>;

void shapes(Context& c, const Words& words);
void get(Context& c, const Words& words);
// The formula namespace has the same name. Writing formula:: still reaches the namespace, because
// lookup of a name before :: ignores functions.
void formula(Context& c, const Words& words);
void set(Context& c, const Words& words);
void resize(Context& c, const Words& words);
void rect(Context& c, const Words& words);
void select(Context& c, const Words& words);
void selection(Context& c, const Words& words);

void open(Context& c, const Words& words);
void save(Context& c, const Words& words);
void close(Context& c, const Words& words);
void undo(Context& c, const Words& words);
void redo(Context& c, const Words& words);
void documents(Context& c, const Words& words);
void activate(Context& c, const Words& words);
void masters(Context& c, const Words& words);
void props(Context& c, const Words& words);
void drop(Context& c, const Words& words);
void master(Context& c, const Words& words);

void format(Context& c, const Words& words);
void render(Context& c, const Words& words);

}  // namespace dvn::dvnctl::handlers
