#pragma once

namespace kovra {

// The product menu of the vendor menu; returns to it on Q.
void ProductMenu();

// The three operations of the product menu on the product file.
void AddProducts();
void ViewProducts();
void DeleteProduct();

}  // namespace kovra
