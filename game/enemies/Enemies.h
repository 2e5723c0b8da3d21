// The kinds of killer a kill screen is chosen by, nested in an otherwise empty abstract class.
#pragma once

class Enemies {
 public:
  // The numbers are fixed: kill screens and save data name the kinds by them.
  enum class Enemy { Varnok = 0, Quorrin = 1, Dominik = 2, John = 3, Entity = 4 };

  virtual ~Enemies() = 0;
};

inline Enemies::~Enemies() = default;
